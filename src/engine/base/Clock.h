// The wall clock the game reads for the calendar: the local date and time of day. The source can be
// replaced, so that a run (--date) or a test plays as if on another day or at a chosen moment.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Clock {
  public:
    using Duration = std::chrono::milliseconds;
    // Local (wall) time: what the player's clock on the wall shows.
    using LocalTime = std::chrono::local_time<Duration>;

    class Source {
      public:
        virtual ~Source() = default;
        virtual LocalTime Now() const = 0;
    };

    // The computer's local time.
    class SystemSource : public Source {
      public:
        LocalTime Now() const override;
    };

    // The computer's local time moved by whole days: another date, the real time of day, and the day
    // still changes at midnight.
    class ShiftedSource : public Source {
      public:
        explicit ShiftedSource(std::chrono::days shift) : _shift(shift) {}
        LocalTime Now() const override { return SystemSource().Now() + _shift; }

      private:
        std::chrono::days _shift;
    };

    // A clock that stands still until it is set or advanced (tests).
    class ManualSource : public Source {
      public:
        explicit ManualSource(LocalTime now) : _now(now) {}
        LocalTime Now() const override { return _now; }
        void Set(LocalTime now) { _now = now; }
        void Advance(Duration by) { _now += by; }

      private:
        LocalTime _now;
    };

    static LocalTime Now();
    static std::chrono::year_month_day Today();
    // The start (00:00) of the local day that `time` falls in.
    static LocalTime StartOfDay(LocalTime time);

    // nullptr puts the computer's clock back.
    static void SetSource(std::shared_ptr<const Source> source);
    // Runs as if on `date`, at the real time of day.
    static void PlayAsIfOn(std::chrono::year_month_day date);

    // "YYYY-MM-DD", a real calendar date from year 1970 to 9999; nothing for anything else.
    static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
    // A local moment from its parts (tests, options).
    static LocalTime At(std::chrono::year_month_day date, int hour = 0, int minute = 0, int second = 0);

  private:
    static std::shared_ptr<const Source>& Current();
};

} // namespace engine
