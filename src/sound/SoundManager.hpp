#pragma once

#include "platform/sound/Mixer.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "sound/SoundControl.hpp"
#include "sound/SoundGlobal.hpp"
#include "sound/SoundItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sound {

// The sound registry: items by sound id, the one `exception` item that stop-all spares, and the
// mixer-wide control.
class SoundManager final : public SoundControl {
public:
    SoundManager() = default;

    // The output and the loaded sound library the registry plays from.
    void setMixer(std::shared_ptr<platform::Mixer> mixer);
    const std::shared_ptr<platform::Mixer>& mixer() const { return _mixer; }
    void setLibrary(std::shared_ptr<platform::SoundLibrary> library) { _library = std::move(library); }
    const std::shared_ptr<platform::SoundLibrary>& library() const { return _library; }
    // Where sounds are found by class name instead of the library (headless runs and tests).
    using SoundSource = std::function<std::shared_ptr<platform::Sound>(const std::string&)>;
    void setSoundSource(SoundSource source) { _source = std::move(source); }
    // The sound data of a class name, or none.
    std::shared_ptr<platform::Sound> findSound(const std::string& className) const;

    // A new item stored under `id` (an earlier one is dropped, neither stopped nor disposed). Sound
    // data is used as it is; none gives an item without sound data.
    std::shared_ptr<SoundItem> add(const std::string& id, std::shared_ptr<platform::Sound> sound);
    // The same with a class name of the sound library: an unknown name logs
    // "[SoundManager] No definition found for '<name>'.", adds nothing and answers none.
    std::shared_ptr<SoundItem> add(const std::string& id, const std::string& className);

    void remove(const std::string& id);

    // The item under `id`. An id that was never added logs its name and answers a silent item
    // that is not stored.
    std::shared_ptr<SoundItem> item(const std::string& id);
    bool has(const std::string& id) const { return _items.count(id) != 0; }

    std::shared_ptr<SoundManager> group(const std::string& id);
    bool match(const std::string& id) const { return has(id); }
    bool match(const std::shared_ptr<SoundItem>& item) const;

    SoundGlobal& global();

    // Stop-all: every item stops except `exception`, which plays on ("FORGET ABOUT STOPPING").
    SoundControl& stop() override;
    SoundControl& play(int loops = 0, double delay = 0) override;
    SoundControl& pause() override;
    double volume() const override;
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;
    std::size_t length() const { return _items.size(); }
    void dispose() override;

    std::shared_ptr<SoundItem> exception;

private:
    std::shared_ptr<SoundItem> first() const;

    std::map<std::string, std::shared_ptr<SoundItem>> _items;
    std::vector<std::string> _order;  // ids in the order they were first added
    std::map<std::string, std::shared_ptr<SoundManager>> _groups;
    std::unique_ptr<SoundGlobal> _global;
    std::shared_ptr<platform::Mixer> _mixer;
    std::shared_ptr<platform::SoundLibrary> _library;
    SoundSource _source;
};

// The registry of the process, made at first use.
SoundManager& sound();
// Drops the registry (tests, and a second boot in one process).
void resetSound();

} // namespace sound
