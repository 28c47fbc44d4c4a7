// The advert policy's interface: when an interrupting advert is due and when the reward-video button
// should draw attention.
#pragma once

class zoAdvertSettings {
  public:
    virtual ~zoAdvertSettings() = default;
    virtual void Init() = 0;
    virtual void AdvertShown() = 0;
    virtual bool IsTimeForInteruptingAdvert() = 0;
    virtual bool ShouldBobRewardVideoOption() = 0;
};
