#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class EditorClip;
class Quad;
class Sprite;
class TextField;
} // namespace platform

namespace game::hud {

// A fresh clip of the HUD's clip documents, or nullptr with one warning when the library lacks it
// (a battle run without the packaged clips still plays, with nothing drawn for that panel).
std::shared_ptr<platform::EditorClip> clip(const std::string& className);
// A named text field among the clip's children, or nullptr.
std::shared_ptr<platform::TextField> text(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name);
// A named child clip, or nullptr.
std::shared_ptr<platform::EditorClip> child(const std::shared_ptr<platform::EditorClip>& parent, const std::string& name);
// The dim under a mission screen's body: a black quad over the whole device at `alpha`, added to
// `screen`, which is left hidden and fully transparent until it is shown.
std::shared_ptr<platform::Quad> screenDim(platform::Sprite& screen, float alpha);
// The sound button of a screen body: `muteBtn` while the sound plays, `btnSoundOn` while muted.
void showMuteFace(const std::shared_ptr<platform::EditorClip>& body, bool muted);

} // namespace game::hud
