// The message popup: one message given as a text identifier (zoGameStateManager's
// StringIDForMessageBox), with an optional detail line under it (the name of a file kept aside).
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/UI_PopupAnimator.h"

class UI_MessageBox : public UI_PopupAnimator {
  public:
    engine::Handle<engine::Text> MessageText;
    engine::Handle<engine::Text> DetailText;

    // Shown under the message at the next showing only (a literal, such as a file name).
    void SetDetailForNextShow(std::string detail) { _nextDetail = std::move(detail); }

    static UI_MessageBox* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    std::string _nextDetail;
};
