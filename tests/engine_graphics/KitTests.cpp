// The widget kit: layouts described in fractions of the parent and the safe area, texts by
// identifier that follow a change of language, the controls' wiring, rounded shapes and icons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TextResolver.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Icon.h"
#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/TextField.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::MouseFrame;
using testsupport::Offscreen;

namespace {

// A kit canvas with one canvas unit per pixel, so expected rectangles read as pixels.
struct KitScene {
    // Must stay above the canvas: members are built in order of declaration, and the canvas is
    // created inside this scene. It is also destroyed after the canvas wrapper.
    Scene scene;
    kit::Canvas root;
    explicit KitScene(int w = 400, int h = 300) : root(scene, "Canvas") {
        Input::Reset();
        Input::SetHandheld(false);
        Screen::SetSize(w, h);
        root.canvas()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    }
    // The safe area and the resolver outlive a scene unless cleared. A later test would lay out in
    // the wrong area, or call a resolver that refers to a local string already gone.
    ~KitScene() {
        Screen::SetSafeAreaOverride(std::nullopt);
        SetTextResolver({});
    }
    // Brings the rectangles up to date without drawing or stepping a frame. Call it after changing
    // a layout and before reading a rectangle.
    void Layout() { root.canvas()->UpdateLayout(); }
    void Click(Vector2 at) {
        MouseFrame(scene, at, +1);
        MouseFrame(scene, at, -1);
    }
};

// The element's rectangle in canvas units: left, bottom, width, height.
Rect CanvasRect(const RectTransform* rt) {
    const Rect r = rt->rect();
    // Only the corner goes through the matrix; width and height are taken as they are. This holds
    // while elements are neither scaled nor rotated.
    const Vector2 lo = rt->canvasMatrix().Apply({r.x, r.y});
    return {lo.x, lo.y, r.width, r.height};
}

void ExpectRect(const RectTransform* rt, Rect expected, const char* what) {
    // The tolerance used below, a hundredth of a unit, leaves room for float rounding in nested
    // fractions but not for a shift of one pixel.
    const Rect r = CanvasRect(rt);
    EXPECT_NEAR(r.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(r.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(r.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(r.height, expected.height, 0.01f) << what;
}

} // namespace

TEST(Kit, PanelsKeepTheirShareOfTheSafeAreaOnEveryScreen) {
    struct Case {
        int w, h;
        Rect safe;
    };
    // The second case takes 40 from each side and 20 from the top. Its card is then x = 40 + 72 =
    // 112, y = 76, 576 wide and 228 high, so fractions taken from the full screen would be
    // noticed.
    for (const Case c : {Case{400, 300, {0, 0, 400, 300}}, Case{800, 400, {40, 0, 720, 380}},
                         Case{300, 600, {0, 30, 300, 520}}}) {
        KitScene ui(c.w, c.h);
        Screen::SetSafeAreaOverride(c.safe);
        auto safe = kit::SafeArea(ui.root, "Safe");
        auto card = kit::Panel(safe, "Card").Anchors(0.1f, 0.2f, 0.9f, 0.8f);
        // The inset is taken from both ends of each axis, in fractions of the card: 1 - 2 * 0.25
        // leaves half the width and 1 - 2 * 0.1 leaves 0.8 of the height.
        auto inner = kit::Panel(card, "Inner").Fill().Inset(0.25f, 0.1f);
        ui.Layout();
        const Rect s = c.safe;
        ExpectRect(safe.rect(), s, "safe area");
        const Rect cardRect{s.x + 0.1f * s.width, s.y + 0.2f * s.height, 0.8f * s.width, 0.6f * s.height};
        ExpectRect(card.rect(), cardRect, "card");
        ExpectRect(inner.rect(),
                   {cardRect.x + 0.25f * cardRect.width, cardRect.y + 0.1f * cardRect.height,
                    0.5f * cardRect.width, 0.8f * cardRect.height},
                   "inner");
    }
}

TEST(Kit, RowsShareTheirLengthByWeightAfterFixedAndSquareChildren) {
    KitScene ui;
    // A 400 x 100 bar along the bottom: padding 0.1 of 100 = 10 on every side, so the inner box is
    // 380 x 80; the gap is 0.05 of 380 = 19.
    auto bar = kit::Row(ui.root, "Bar").Anchors(0, 0, 1, 1.0f / 3).Padding(0.1f).Gap(0.05f);
    auto icon = kit::Icon(bar, "Icon", "star").Aspect(1);
    // A negative size means no preference on that axis, so the panel takes the full 80 of the
    // inner height.
    auto fixed = kit::Panel(bar, "Fixed").Preferred(60, -1);
    // No weight is given here, and the expected 61 against 122 shows that it counts as 1.
    auto one = kit::Panel(bar, "One");
    auto two = kit::Panel(bar, "Two").Weight(2);
    ui.Layout();
    // Free length: 380 - 80 (square) - 60 - 3 gaps of 19 = 183, shared 1 : 2.
    ExpectRect(icon.rect(), {10, 10, 80, 80}, "square");
    ExpectRect(fixed.rect(), {109, 10, 60, 80}, "fixed");
    ExpectRect(one.rect(), {188, 10, 61, 80}, "weight 1");
    // The pieces add up: each starts 19 after the one before it, as in 109 + 60 + 19 = 188, and
    // the last ends at 268 + 122 = 390, just at the padding on the right.
    ExpectRect(two.rect(), {268, 10, 122, 80}, "weight 2");
}

TEST(Kit, ColumnOfFixedChildrenSitsByItsAlignment) {
    KitScene ui;
    auto column = kit::Column(ui.root, "Column").Align(ChildAlignment::LowerRight);
    auto a = kit::Panel(column, "A").Preferred(100, 50);
    auto b = kit::Panel(column, "B").Preferred(-1, 30);
    ui.Layout();
    // The two heights total 80 and are packed at the bottom, with the first child on top of the
    // second. Its preferred width of 100 ends at the right edge, so it starts at 400 - 100 = 300.
    ExpectRect(a.rect(), {300, 30, 100, 50}, "first, right-aligned");
    ExpectRect(b.rect(), {0, 0, 400, 30}, "second fills the width");
}

TEST(Kit, AspectKeepsTheRatioInsideItsAnchorsAsTheParentChanges) {
    KitScene ui;
    auto holder = kit::Panel(ui.root, "Holder").Anchors(0, 0, 0.5f, 1);
    auto square = kit::Panel(holder, "Square").Fill().Aspect(1);
    ui.Layout();
    // The shorter side decides: width 200 gives a 200 square, centred in the height at (300 - 200)
    // / 2 = 50. In the wide holder below, the height of 150 decides and x becomes (400 - 150) / 2
    // = 125.
    ExpectRect(square.rect(), {0, 50, 200, 200}, "in 200 x 300");
    holder.Anchors(0, 0, 1, 0.5f);
    // The new anchors reach the child's rectangle through a fresh layout, so the square must be
    // laid out again before it is measured.
    ui.Layout();
    ExpectRect(square.rect(), {125, 0, 150, 150}, "in 400 x 150");
}

TEST(Kit, IdentifiedTextsResolveAndFollowALanguageChange) {
    KitScene ui;
    auto title = kit::Label(ui.root, "Title").Text("STR_TITLE");
    // The pair names a placeholder and its value, filled in after the identifier has been
    // resolved. The English sentence contains it twice, so each occurrence has to be replaced.
    auto stars = kit::Label(ui.root, "Stars").Text("STR_STARS", {{"[%X]", "12"}});
    auto score = kit::Label(ui.root, "Score").Literal("STR_TITLE");
    // Without a resolver an identifier shows as itself.
    EXPECT_EQ(title.text()->text, "STR_TITLE");

    std::string language = "en";
    // The language is captured by reference, so changing the string changes what the resolver
    // returns without registering it again.
    SetTextResolver([&language](std::string_view id) {
        if (id == "STR_TITLE")
            return language == "en" ? std::string("Worlds") : std::string("Mondes");
        if (id == "STR_STARS")
            return language == "en" ? std::string("[%X] of [%X] stars") : std::string("[%X] étoiles");
        // An unknown identifier comes back unchanged and so stays visible on screen instead of
        // turning into an empty text.
        return std::string(id);
    });
    Offscreen target(400, 300);
    // The texts take up their resolved words during a draw, which is why a draw comes before each
    // group of checks.
    target.Draw(ui.scene);
    EXPECT_EQ(title.text()->text, "Worlds");
    EXPECT_EQ(stars.text()->text, "12 of 12 stars");
    EXPECT_EQ(score.text()->text, "STR_TITLE") << "a literal is never resolved";

    language = "fr";
    target.Draw(ui.scene);
    EXPECT_EQ(title.text()->text, "Worlds") << "nothing changes until the texts are refreshed";
    // Marks the texts as out of date; the new words are checked after the next draw.
    RefreshIdentifiedTexts();
    target.Draw(ui.scene);
    EXPECT_EQ(title.text()->text, "Mondes");
    EXPECT_EQ(stars.text()->text, "12 étoiles");

    // A hidden text catches up when it is shown again.
    title.Active(false);
    language = "en";
    RefreshIdentifiedTexts();
    target.Draw(ui.scene);
    // An inactive object takes no part in the draw, so it keeps the French word although the
    // refresh has already happened.
    EXPECT_EQ(title.text()->text, "Mondes");
    title.Active(true);
    target.Draw(ui.scene);
    EXPECT_EQ(title.text()->text, "Worlds");
    // Setting a literal also drops the identifier. If it were kept, the refresh that follows would
    // bring back "Worlds".
    title.text()->SetLiteral("42");
    RefreshIdentifiedTexts();
    target.Draw(ui.scene);
    EXPECT_EQ(title.text()->text, "42");
}

TEST(Kit, ControlsReportThroughTheirCallbacks) {
    KitScene ui;
    int clicks = 0;
    bool sound = false;
    // -1 lies outside the slider's range and is no option's index, so these two values can change
    // to the expected ones only through the callbacks.
    float volume = -1;
    int choice = -1;
    auto play =
        kit::Button(ui.root, "Play").Anchors(0, 0.75f, 0.5f, 1).Text("STR_PLAY").OnClick([&] { ++clicks; });
    // Its callback adds 100 rather than 1, so a wrong total also tells which of the two buttons
    // fired.
    auto locked = kit::Button(ui.root, "Locked")
                      .Anchors(0.5f, 0.75f, 1, 1)
                      .Icon("lock")
                      .Interactable(false)
                      .OnClick([&] { clicks += 100; });
    auto toggle = kit::Toggle(ui.root, "Sound")
                      .Anchors(0, 0.5f, 0.5f, 0.75f)
                      .Literal("Sound")
                      .On(true)
                      .OnChange([&](bool on) { sound = on; });
    auto slider = kit::Slider(ui.root, "Volume")
                      .Anchors(0, 0.25f, 1, 0.5f)
                      .Range(0, 10)
                      .WholeNumbers()
                      .Value(5)
                      .OnChange([&](float v) { volume = v; });
    auto list = kit::Dropdown(ui.root, "Language")
                    .Anchors(0.5f, 0.5f, 1, 0.75f)
                    .Options({"English", "Français"})
                    .OnChange([&](int i) { choice = i; });
    EXPECT_EQ(play.label()->text, "STR_PLAY");
    EXPECT_FALSE(locked.button()->IsInteractable());
    EXPECT_TRUE(toggle.toggle()->isOn());
    EXPECT_EQ(slider.slider()->value(), 5);
    EXPECT_EQ(list.dropdown()->captionText->text, "English");

    // The anchors give Play the area x 0 to 200, y 225 to 300, so this is its middle. The other
    // click positions follow from the anchors in the same way.
    ui.Click({100, 262});
    EXPECT_EQ(clicks, 1);
    ui.Click({300, 262}); // not interactable
    EXPECT_EQ(clicks, 1);
    // Near the left end of the toggle's 200 wide area, so the click takes effect away from the
    // middle of the control.
    ui.Click({20, 187});
    EXPECT_FALSE(toggle.toggle()->isOn());
    EXPECT_FALSE(sound);
    // 300 / 400 * 10 = 7.5, which rounds to 8 because the slider keeps whole numbers.
    ui.Click({300, 112}); // 3/4 across the slider
    EXPECT_FLOAT_EQ(volume, 8);
    ui.Click({300, 187}); // opens the list below the drop-down: items are as high as it, 75 each
    // Asserted rather than expected, since with a closed list the next click would land on
    // something else and say nothing about choosing an option.
    ASSERT_TRUE(list.dropdown()->IsExpanded());
    ui.Click({300, 75});
    // Options are counted from 0, so 1 is the second one, and the caption changes together with
    // the callback.
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(list.dropdown()->captionText->text, "Français");
}

// What a guarded callback's object was asked, in order.
class CallLog : public Cloneable<CallLog> {
  public:
    std::vector<std::string> calls;
    void Pressed() { calls.push_back("pressed"); }
    void Volume(float v) { calls.push_back("volume " + std::to_string(static_cast<int>(v))); }
    void Chosen(const std::string& name, int index) { calls.push_back(name + " " + std::to_string(index)); }
};

TEST(Kit, GuardedCallbacksReachTheirObjectOnlyWhileItLives) {
    KitScene ui;
    GameObject* owner = ui.scene.CreateObject("Owner");
    CallLog* log = owner->AddComponent<CallLog>();
    std::function<void()> press = kit::Guarded(log, &CallLog::Pressed);
    // A toggle's value is dropped for a handler that takes none; a slider's is passed on.
    std::function<void(bool)> toggled = kit::Guarded(log, &CallLog::Pressed);
    std::function<void(float)> slid = kit::Guarded(log, &CallLog::Volume);
    // Bound values come first, then the caller's.
    std::function<void(int)> chosen = kit::Guarded(log, &CallLog::Chosen, std::string("ann"));
    press();
    toggled(true);
    slid(7.0f);
    chosen(3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"pressed", "pressed", "volume 7", "ann 3"}));

    Destroy(owner);
    ui.scene.FlushDestroyed();
    // The callbacks outlive the object: each does nothing now (under the sanitizer, no use after free).
    press();
    toggled(false);
    slid(1.0f);
    chosen(4);
    // A button built before the object went still clicks safely.
    GameObject* second = ui.scene.CreateObject("Second");
    CallLog* other = second->AddComponent<CallLog>();
    press();
    EXPECT_TRUE(other->calls.empty()) << "a new object in the old one's slot is not reached";
}

TEST(Kit, TextFieldsTypeTheirCharactersAndHoldTheKeyboardUntilLetGo) {
    using Characters = TextField::Characters;
    struct Key {
        // Shift travels with each key instead of being read from the input state, so a case can
        // state shifted keys without simulating the modifier.
        KeyCode key;
        bool shift;
    };
    const struct {
        const char* name;
        Characters accepts;
        std::vector<Key> keys;
        const char* typed;
    } cases[] = {
        {"a number",
         Characters::Number,
         {{KeyCode::Minus, false},
          {KeyCode::Alpha1, false},
          {KeyCode::Period, false},
          {KeyCode::Alpha5, false}},
         "-1.5"},
        {"letters and shifted keys are no number",
         Characters::Number,
         {{KeyCode::A, false}, {KeyCode::Alpha2, true}, {KeyCode::Minus, true}, {KeyCode::Slash, false}},
         ""},
        {"a file name",
         Characters::FileName,
         {{KeyCode::W, false},
          {KeyCode::Slash, false},
          {KeyCode::N, true},
          {KeyCode::Minus, true},
          {KeyCode::Alpha7, false}},
         "w/N_7"},
        {"backspace",
         Characters::FileName,
         {{KeyCode::A, false},
          {KeyCode::B, false},
          {KeyCode::Backspace, false},
          {KeyCode::Backspace, false},
          {KeyCode::Backspace, false},
          {KeyCode::C, false}},
         "c"},
    };
    for (const auto& c : cases) {
        KitScene ui;
        std::string text;
        // The field receives the address of the string and writes through it, so typing changes
        // `text` itself and no callback is needed.
        auto field = kit::TextField(ui.root, "Field").Bind(&text).Accepts(c.accepts);
        for (const Key& key : c.keys) {
            // Types into the field directly, without a click to focus it first. That also keeps
            // the caret out of the label, so label and text can be compared with the same string.
            field.field()->Type(key.key, key.shift);
        }
        // Keys that do not fit are dropped while the rest go through, and shifted minus becomes an
        // underscore in a file name. In the backspace case the third one meets an empty text and
        // changes nothing, so the next letter still arrives.
        EXPECT_EQ(text, c.typed) << c.name;
        EXPECT_EQ(field.label()->text, c.typed) << c.name;
    }

    // A click gives one field the keyboard at a time; Return submits and lets go; a click elsewhere
    // lets go; the text never grows past its limit.
    KitScene ui;
    // Starts exactly at the limit, so one more character is enough to test it.
    std::string first(TextField::MaxLength, '1');
    std::string second;
    int submits = 0;
    auto a = kit::TextField(ui.root, "First").Anchors(0, 0.5f, 1, 1).Bind(&first);
    auto b =
        kit::TextField(ui.root, "Second").Anchors(0, 0, 1, 0.5f).Bind(&second).OnSubmit([&] { ++submits; });
    ui.Click({200, 225});
    EXPECT_TRUE(a.field()->IsFocused());
    // The caret is part of the label alone; the bound string does not contain it.
    EXPECT_EQ(a.label()->text, first + "|");
    // The digit would be accepted by its kind, so it is the length that keeps it out.
    a.field()->Type(KeyCode::Alpha2, false);
    EXPECT_EQ(first.size(), TextField::MaxLength);
    ui.Click({200, 75});
    EXPECT_FALSE(a.field()->IsFocused());
    // Giving the keyboard to the second field takes it from the first, so there is one holder at a
    // time. The test stops here if that holder is wrong, because the Return below is meant for it.
    ASSERT_EQ(TextField::Focused(), b.field());
    b.field()->Type(KeyCode::Return, false);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(TextField::Focused(), nullptr);
    // Return has released the keyboard, so the field is focused again before the click outside the
    // screen, which hits no element at all.
    ui.Click({200, 75});
    ui.Click({-50, -50});
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST(Kit, RoundedPanelsKeepTheirShapeAtAnySize) {
    // The same rounding is drawn at two sizes, so corners of a fixed pixel radius could not pass
    // for a share of the panel.
    for (const int size : {40, 160}) {
        KitScene ui(200, 200);
        kit::Panel(ui.root, "Pill")
            .At(0.5f, 0.5f)
            .Size(static_cast<float>(size), static_cast<float>(size) / 2)
            .Rounded(0.5f)
            .Color(Color::White());
        Offscreen target(200, 200);
        target.Clear();
        target.Draw(ui.scene);
        // Both divisions are exact for these sizes. For 40 the panel covers x 80 to 120 and y 90
        // to 110, so the corner sample is (81, 91).
        const int left = 100 - size / 2, top = 100 - size / 4;
        EXPECT_EQ(target.Pixel(100, 100).r, 255) << size;
        EXPECT_EQ(target.Pixel(left + 1, top + 1).r, 0) << "corner cut away at " << size;
        // One row in from the edge, so the feathered outline row does not disturb the check for
        // full white.
        EXPECT_EQ(target.Pixel(100, top + 1).r, 255) << "straight top edge at " << size;
    }
}

TEST(Kit, IconsDrawFromTheLibraryAndScreensCanAddTheirOwn) {
    KitScene ui(100, 100);
    Offscreen target(100, 100);
    auto icon = kit::Icon(ui.root, "Icon", "tick").Color(Color(0, 1, 0));
    // Clears before each draw, so the count belongs to the current shape and nothing remains of
    // the one before it.
    auto count = [&] {
        target.Clear();
        target.Draw(ui.scene);
        int green = 0;
        for (int y = 0; y < 100; ++y) {
            // A threshold at half strength counts a feathered edge pixel when it is mostly
            // covered, which keeps the count close to the shape's true area.
            for (int x = 0; x < 100; ++x)
                green += target.Pixel(x, y).g > 128 ? 1 : 0;
        }
        return green;
    };
    for (const char* builtIn : {"tick", "cross", "back", "chevron_down", "play", "star", "lock", "gear"}) {
        icon.Shape(builtIn);
        const int green = count();
        // The icon fills the 100 x 100 target, so the bounds mean 3% and 70% of its area:
        // something recognisable is drawn, and it is not a filled block.
        EXPECT_GT(green, 300) << builtIn;
        EXPECT_LT(green, 7000) << builtIn << " stays inside its square";
    }
    // The pen works in a unit square with its origin at the lower left, so this square covers a
    // quarter of the icon. The name goes into a library shared by all icons, not into this scene.
    IconLibrary::Register("test_square", [](IconPen& pen) {
        pen.Polygon({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}});
    });
    icon.Shape("test_square");
    EXPECT_NEAR(count(), 2500, 150); // the lower-left quarter of the 100 x 100 square
    // Target rows run downwards, so row 75 is in the lower half: this pixel lies in the drawn
    // quarter and the next one in the opposite, empty quarter.
    EXPECT_GT(target.Pixel(25, 75).g, 128);
    EXPECT_LT(target.Pixel(75, 25).g, 128);

    // Created just before the unknown name is used, so the errors counted are those of the draws
    // below.
    LogCapture log;
    icon.Shape("no_such_icon");
    EXPECT_EQ(count(), 0);
    // Draws the unknown icon a second time, since a single draw could not show that the report is
    // not repeated.
    count();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "an unknown icon is reported once";
}

TEST(Kit, TheKitsOwnIconsDrawDistinctPicturesInsideTheirSquare) {
    KitScene ui(100, 100);
    Offscreen target(100, 100);
    auto icon = kit::Icon(ui.root, "Icon", "gift").Color(Color(0, 1, 0));
    const char* names[] = {"gift",         "reset",       "hint",    "video",    "exit",
                           "achievements", "leaderboard", "sign_in", "sign_out", "settings"};
    std::vector<std::vector<bool>> pictures;
    for (const char* name : names) {
        // Asked separately because an unknown name draws nothing, and a missing entry is easier to
        // tell from this message than from a pixel count.
        EXPECT_TRUE(IconLibrary::Has(name)) << name;
        icon.Shape(name);
        target.Clear();
        target.Draw(ui.scene);
        std::vector<bool> lit(100 * 100);
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Pictures are stored row by row, with pixel (x, y) at y * 100 + x. The edge check
                // and the comparison of pairs below depend on that layout.
                lit[static_cast<size_t>(y * 100 + x)] = target.Pixel(x, y).g > 128;
                count += lit[static_cast<size_t>(y * 100 + x)] ? 1 : 0;
            }
        }
        EXPECT_GT(count, 600) << name << " is a solid mark, not a hairline";
        EXPECT_LT(count, 6500) << name << " leaves room around it";
        // Nothing touches the square's border rows and columns (round strokes stay inside).
        for (int i = 0; i < 100; ++i) {
            // One index walks all four borders at once: the first row, the last row (from 9900),
            // the first column and the last column.
            EXPECT_FALSE(lit[static_cast<size_t>(i)] || lit[static_cast<size_t>(99 * 100 + i)] ||
                         lit[static_cast<size_t>(i * 100)] || lit[static_cast<size_t>(i * 100 + 99)])
                << name << " touches the edge at " << i;
        }
        // The picture is moved out after its last use; a new one is made for the next icon.
        pictures.push_back(std::move(lit));
    }
    // Each differs from every other in a good share of its pixels (no two buttons look alike).
    for (size_t a = 0; a < pictures.size(); ++a) {
        // Starting at a + 1 compares each pair once and no icon with itself: ten icons make 45
        // pairs.
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i < pictures[a].size(); ++i)
                differing += pictures[a][i] != pictures[b][i] ? 1 : 0;
            // 400 of 10,000 pixels is 4%. Pixels lit in just one of the two pictures count, so
            // equal areas in different places still differ.
            EXPECT_GT(differing, 400) << names[a] << " and " << names[b];
        }
    }
}

TEST(Kit, ScrollListsGrowWithTheirChildrenAndScrollWithinThem) {
    KitScene ui(200, 200);
    auto list = kit::ScrollList(ui.root, "Worlds").Spacing(10);
    int clicked = -1;
    for (int i = 0; i < 10; ++i) {
        // Each callback takes its own copy of the index. A reference to the loop variable would no
        // longer be valid when the button is clicked.
        kit::Button(list.content(), "World")
            .Literal(std::to_string(i))
            .Preferred(-1, 50)
            .OnClick([&clicked, i] { clicked = i; });
    }
    ui.Layout();
    // Ten buttons and the nine gaps between them make 590. The view is 200 high, which leaves 390
    // to scroll.
    EXPECT_FLOAT_EQ(list.content()->GetComponent<RectTransform>()->size().y, 10 * 50 + 9 * 10);
    ui.Click({100, 175}); // the first button, at the top
    EXPECT_EQ(clicked, 0);

    // The wheel towards the user shows what is below; the list never passes its end.
    for (int i = 0; i < 40; ++i) {
        // The frame must begin before its events are sent and step after them, so that each turn
        // of the wheel belongs to one frame. The pointer is put over the list first, as the wheel
        // acts on what lies beneath it.
        Input::BeginFrame();
        Input::OnMouseMove({100, 100});
        Input::OnMouseWheel({0, -1});
        ui.scene.Step(1.0f / 60);
    }
    // Zero is the end of the content. The wheel keeps turning for the full forty frames, and the
    // position stays within the range.
    EXPECT_FLOAT_EQ(list.scroll()->verticalNormalizedPosition(), 0);
    // Scrolled by 390, the view shows 390 to 590 of the content. The last button occupies 540 to
    // 590, the lowest 50 units of the view, and 25 is its middle.
    ui.Click({100, 25}); // the last button now sits at the bottom
    EXPECT_EQ(clicked, 9);
    // Rows repeat every 60 (50 of button and 10 of gap), so row 6 covers 360 to 410 and contains
    // 405. It is partly cut off by the top edge, yet its visible part still takes the click.
    ui.Click({100, 185}); // 15 below the top edge: 405 into the content, the seventh row
    EXPECT_EQ(clicked, 6);
}
