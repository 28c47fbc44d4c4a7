// Graphics popup: layout, the controls and their effect on the display.
#include "ui/UI_GraphicsSettings.h"

#include "engine/platform/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoSoundManager.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {

// Shows the display options in a popup, applies each change at once and keeps the choices in one
// zoGraphicsSettings object. Create builds the controls and stores handles to them. Every show
// refills the translated lists; the first one also runs Init, which reads the resolutions, creates
// the settings object, copies its values into the controls and attaches the handlers last. A
// handler reads its control, records the value in the settings object and passes it to the
// display, and hiding the popup saves that object.
std::string Text(const char* id) {
    return zoLocalisationManager::Instance()->GetString(id);
}

// A label on the left and a drop-down list on the right.
kit::Dropdown ListRow(engine::GameObject* parent, const char* name, const char* textID) {
    auto row = kit::Row(parent, name).Gap(0.04f).Weight(1);
    kit::Label(row, "Label")
        .Text(textID)
        .Color(UI_Style::Ink)
        .Align(engine::TextAnchor::MiddleLeft)
        .Fit(10, 28)
        .Weight(1);
    auto list = kit::Dropdown(row, "List").Color(UI_Style::Accent).Weight(1.1f);
    // The chosen value reads at the label's size, not larger.
    if (engine::Text* caption = list.dropdown()->captionText)
        caption->maxSize = 28;
    return list;
}

// Selects an entry by its index and then refreshes the caption, so that the closed list shows the
// chosen option. A handle that no longer resolves is ignored.
void SetValue(const engine::Handle<engine::Dropdown>& list, int value) {
    if (engine::Dropdown* dropdown = list.Get()) {
        dropdown->SetValue(value, false);
        dropdown->RefreshShownValue();
    }
}

} // namespace

UI_GraphicsSettings* UI_GraphicsSettings::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "GraphicsPopup", 0.56f, 0.72f);
    UI_GraphicsSettings* popup = AttachPopup<UI_GraphicsSettings>(frame);
    auto column = kit::Column(frame.card, "Items").Padding(0.07f).Gap(0.04f);
    UI_PopupParts::TitleBesideClose(column, "STR_GRAPHICS_SETTINGS", 1.1f);
    auto full = kit::Toggle(column, "FullScreen").Text("STR_FULL_SCREEN").Weight(0.9f);
    if (full.label() != nullptr) {
        full.label()->color = UI_Style::Ink;
    }
    popup->FullScreenToggle = full.toggle();
    popup->ResolutionDropdown = ListRow(column, "Resolution", "STR_RESOLUTION").dropdown();
    popup->TextureQualityDropdown = ListRow(column, "TextureQuality", "STR_TEXTURE_QUALITY").dropdown();
    popup->AntiAliasingDropdown = ListRow(column, "AntiAliasing", "STR_ANTI_ALIASING").dropdown();
    UI_PopupParts::Choice(column, "Done", "STR_CLOSE", true, UI_PopupParts::Back).Weight(0.9f);
    UI_PopupParts::CloseButton(frame.card);
    // The rows' labels at one size, and their chosen values at one.
    engine::TextSizeGroup::ShareAcrossChildren(column);
    return popup;
}

// On later shows Init returns at once, so only the two translated lists are rebuilt, in whatever
// language is current by then.
void UI_GraphicsSettings::OnShowCalled() {
    // The lists need their options before Init chooses among them.
    TranslateOptions();
    Init();
}

// The settings object exists only once Init has run, so a hide before the first show writes
// nothing.
void UI_GraphicsSettings::OnHideCalled() {
    if (_graphicsSettings) {
        _graphicsSettings->SaveOutValues();
    }
}

// The body runs once, because a second pass would attach the listeners again and each change would
// be handled twice. The order matters: the settings must exist before UpdateGraphicsUI reads them,
// and the listeners come last so that filling the controls cannot call the handlers.
void UI_GraphicsSettings::Init() {
    if (_hasBeenInited) {
        return;
    }
    _hasBeenInited = true;
    _supportedResolutions = engine::Screen::resolutions();
    if (engine::Dropdown* list = ResolutionDropdown.Get()) {
        list->ClearOptions();
        std::vector<std::string> labels;
        // One label per resolution, in the same order, makes a list index an index into
        // _supportedResolutions as well. OnResolutionChange relies on this, so neither may be
        // sorted or filtered alone.
        for (const engine::Resolution& r : _supportedResolutions) {
            labels.push_back(r.ToString());
        }
        list->AddOptions(labels);
    }
    _graphicsSettings = std::make_unique<zoGraphicsSettings>();
    _graphicsSettings->InitToDefaults(_supportedResolutions);
    UpdateGraphicsUI();
    SetUpUIListeners();
}

void UI_GraphicsSettings::TranslateOptions() {
    if (engine::Dropdown* list = TextureQualityDropdown.Get()) {
        list->ClearOptions();
        // The position of an entry is the value stored in TextureQuality: low is 0, medium 1 and
        // high 2. Reordering the entries would change what a stored value selects.
        list->AddOptions({Text("STR_QUALITY_LOW"), Text("STR_QUALITY_MEDIUM"), Text("STR_QUALITY_HIGH")});
        list->RefreshShownValue();
    }
    if (engine::Dropdown* list = AntiAliasingDropdown.Get()) {
        list->ClearOptions();
        // Off, 2x and 4x take the indexes 0, 1 and 2. AntiAliasing stores that index, not the
        // number of samples.
        list->AddOptions({Text("STR_OFF"), "2x", "4x"});
        list->RefreshShownValue();
    }
}

// Copies the settings into the controls. It needs the settings object that Init creates, and the
// resolution list must already have its options.
void UI_GraphicsSettings::UpdateGraphicsUI() {
    if (engine::Toggle* toggle = FullScreenToggle.Get()) {
        toggle->SetIsOn(_graphicsSettings->IsFullscreen, false);
    }
    SetValue(ResolutionDropdown, _graphicsSettings->ResolutionIndex);
    SetValue(TextureQualityDropdown, _graphicsSettings->TextureQuality);
    SetValue(AntiAliasingDropdown, _graphicsSettings->AntiAliasing);
}

void UI_GraphicsSettings::SetUpUIListeners() {
    if (engine::Toggle* toggle = FullScreenToggle.Get()) {
        toggle->onValueChanged.AddListener(kit::Guarded(this, &UI_GraphicsSettings::OnFullscreenToggle));
    }
    // The three list handlers share one signature, so a pointer to the member is enough to tell
    // them apart. A missing list simply gets no listener.
    const auto connect = [this](const engine::Handle<engine::Dropdown>& list,
                                void (UI_GraphicsSettings::*handler)()) {
        if (engine::Dropdown* dropdown = list.Get()) {
            dropdown->onValueChanged.AddListener(kit::Guarded(this, handler));
        }
    };
    connect(ResolutionDropdown, &UI_GraphicsSettings::OnResolutionChange);
    connect(TextureQualityDropdown, &UI_GraphicsSettings::OnTextureQualityChange);
    connect(AntiAliasingDropdown, &UI_GraphicsSettings::OnAntiAliasingChange);
}

void UI_GraphicsSettings::OnFullscreenToggle() {
    // The sound comes before the checks, so it is requested even when the change is then dropped.
    zoSoundManager::Instance()->Play(SND_STUB, 0);
    const engine::Toggle* toggle = FullScreenToggle.Get();
    if (toggle == nullptr || !_graphicsSettings) {
        return;
    }
    _graphicsSettings->IsFullscreen = toggle->isOn();
    engine::Screen::SetFullScreen(toggle->isOn());
}

void UI_GraphicsSettings::OnResolutionChange() {
    zoSoundManager::Instance()->Play(SND_STUB, 0);
    const engine::Dropdown* list = ResolutionDropdown.Get();
    if (list == nullptr || !_graphicsSettings) {
        return;
    }
    const int index = list->value();
    // With three resolutions the indexes 0 to 2 pass; with an empty list none does, and neither
    // the settings nor the display are touched.
    if (index < 0 || index >= static_cast<int>(_supportedResolutions.size())) {
        return;
    }
    _graphicsSettings->ResolutionIndex = index;
    const engine::Resolution& r = _supportedResolutions[index];
    // The window mode is taken from the screen as it is now, so picking a resolution does not
    // switch between full screen and window.
    engine::Screen::SetResolution(r.width, r.height, engine::Screen::fullScreen());
}

void UI_GraphicsSettings::OnTextureQualityChange() {
    zoSoundManager::Instance()->Play(SND_STUB, 0);
    const engine::Dropdown* list = TextureQualityDropdown.Get();
    if (list == nullptr || !_graphicsSettings) {
        return;
    }
    _graphicsSettings->TextureQuality = list->value();
    // The settings keep the list index, which UpdateGraphicsUI can put back into the list, while
    // the display gets the value that TextureReductionFor derives from it.
    engine::QualitySettings::SetMasterTextureLimit(zoGraphicsSettings::TextureReductionFor(list->value()));
}

void UI_GraphicsSettings::OnAntiAliasingChange() {
    zoSoundManager::Instance()->Play(SND_STUB, 0);
    const engine::Dropdown* list = AntiAliasingDropdown.Get();
    if (list == nullptr || !_graphicsSettings) {
        return;
    }
    _graphicsSettings->AntiAliasing = list->value();
    // As with the textures, the index is stored and only the converted sample count goes to the
    // display.
    engine::QualitySettings::SetAntiAliasing(zoGraphicsSettings::SamplesFor(list->value()));
}
