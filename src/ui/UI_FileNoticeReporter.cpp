// File notices to the message popup.
#include "ui/UI_FileNoticeReporter.h"

#include "engine/scene/Time.h"
#include "framework/zoLocalisationManager.h"
#include "ui/zoMenuMessenger.h"

// Collects pending file notices every half second into its own queue and shows them one at a time,
// oldest first, in the message popup. A notice stays queued while there is no messenger or a popup
// is open. MessageFor picks the main text by the notice's kind, and DetailFor adds the kept copy's
// name when there is one.
const char* UI_FileNoticeReporter::MessageFor(const zoFileNotice& notice) {
    switch (notice.NoticeKind) {
    case zoFileNotice::Kind::CANNOT_SAVE:
        return "STR_SAVE_FAILED";
    case zoFileNotice::Kind::RESTORED_FROM_BACKUP:
        return "STR_FILE_RESTORED";
    case zoFileNotice::Kind::SET_ASIDE:
    case zoFileNotice::Kind::COPY_KEPT:
        break;
    }
    return "STR_FILE_KEPT_ASIDE";
}

std::string UI_FileNoticeReporter::DetailFor(const zoFileNotice& notice) {
    if (notice.NoticeKind == zoFileNotice::Kind::CANNOT_SAVE || notice.KeptAs.empty()) {
        return "";
    }
    const char* label = notice.NoticeKind == zoFileNotice::Kind::RESTORED_FROM_BACKUP ? "STR_COPY_LOADED"
                                                                                      : "STR_COPY_KEPT_AS";
    return zoLocalisationManager::Instance()->GetString(label) + " " + notice.KeptAs;
}

void UI_FileNoticeReporter::Update() {
    _sinceCheck += engine::Time::deltaTime();
    // The counter starts at the full interval, so the first Update checks at once.
    if (_sinceCheck < CheckInterval) {
        return;
    }
    _sinceCheck = 0;
    if (zoFileNotices::HasPending()) {
        for (zoFileNotice& notice : zoFileNotices::TakePending()) {
            _waiting.push_back(std::move(notice));
        }
    }
    zoMenuMessenger* messenger = _waiting.empty() ? nullptr : zoMenuMessenger::Instance();
    if (messenger == nullptr || messenger->HasActivePopups()) {
        return;
    }
    const zoFileNotice notice = std::move(_waiting.front());
    _waiting.pop_front();
    if (UI_MessageBox* box = MessageBox.Get()) {
        // The detail has to be handed over before ShowMessageBox, as it applies to the next show.
        box->SetDetailForNextShow(DetailFor(notice));
    }
    messenger->ShowMessageBox(MessageFor(notice));
}
