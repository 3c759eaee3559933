/*
 * Keeps sound items by id and passes playback, volume and pan calls on to each of them, with one
 * process-wide instance made on first use. An item takes the mixer held when it is added; setMixer
 * later hands a new one to items, groups and the global control alike. Groups are nested managers
 * that begin with their parent's mixer, library and source. Playback, volume and pan calls do not
 * descend into groups, while dispose does.
 */
#include "sound/SoundManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <algorithm>

namespace sound {

namespace {

std::unique_ptr<SoundManager>& registry() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}

} // namespace

SoundManager& sound() {
    auto& instance = registry();
    if (!instance) instance = std::make_unique<SoundManager>();
    return *instance;
}

void resetSound() {
    auto& instance = registry();
    // Disposed while still registered, so a call to sound() made during the disposal reaches this
    // object instead of creating another.
    if (instance) instance->dispose();
    instance.reset();
}

namespace {
const platform::ResetRegistry::Entry registered("SoundManager", platform::ResetRegistry::GAME, [] {
    resetSound();
});
} // namespace

void SoundManager::setMixer(std::shared_ptr<platform::Mixer> mixer) {
    _mixer = std::move(mixer);
    for (auto& [id, item] : _items) item->setMixer(_mixer);
    for (auto& [id, child] : _groups) child->setMixer(_mixer);
    if (_global) _global->setMixer(_mixer);
}

std::shared_ptr<SoundItem> SoundManager::add(const std::string& id, std::shared_ptr<platform::Sound> sound) {
    auto item = SoundItem::make(std::move(sound), _mixer, id);
    // Tested before the map is written, because afterwards the id would always be found. A
    // replaced sound keeps its place: adding a, b and then a again leaves the order a, b.
    if (_items.count(id) == 0) _order.push_back(id);
    _items[id] = item;
    return item;
}

std::shared_ptr<SoundItem> SoundManager::add(const std::string& id, const std::string& className) {
    std::shared_ptr<platform::Sound> data = findSound(className);
    if (!data) {
        platform::Log::warn("[SoundManager] No definition found for '" + className + "'.");
        return nullptr;
    }
    return add(id, std::move(data));
}

std::shared_ptr<platform::Sound> SoundManager::findSound(const std::string& className) const {
    // A source that is set replaces the library entirely; a name it does not know is not looked up
    // there.
    if (_source) return _source(className);
    return _library ? _library->getSound(className) : nullptr;
}

void SoundManager::remove(const std::string& id) {
    auto it = _items.find(id);
    if (it == _items.end()) return;
    it->second->dispose();
    _items.erase(it);
    // Both containers must hold the same ids, since first() looks up the front id with at(), which
    // throws on a missing key.
    _order.erase(std::remove(_order.begin(), _order.end(), id), _order.end());
}

std::shared_ptr<SoundItem> SoundManager::item(const std::string& id) {
    auto it = _items.find(id);
    if (it != _items.end()) return it->second;
    platform::Log::warn("[SoundManager] No sound registered as '" + id + "'.");
    return SoundItem::make(nullptr, _mixer, id);
}

std::shared_ptr<SoundManager> SoundManager::group(const std::string& id) {
    // The reference fills the new map slot in place. An existing group is returned as it is, so a
    // library or source set on the parent later does not reach it.
    auto& child = _groups[id];
    if (!child) {
        child = std::make_shared<SoundManager>();
        child->setMixer(_mixer);
        child->setLibrary(_library);
        child->setSoundSource(_source);
    }
    return child;
}

bool SoundManager::match(const std::shared_ptr<SoundItem>& item) const {
    // Compares pointers, not ids, so an item replaced under its id no longer matches.
    return std::any_of(_items.begin(), _items.end(), [&](const auto& entry) { return entry.second == item; });
}

SoundGlobal& SoundManager::global() {
    if (!_global) _global = std::make_unique<SoundGlobal>(_mixer);
    return *_global;
}

SoundControl& SoundManager::stop() {
    for (auto& [id, item] : _items) {
        // With no exception set, the null pointer equals no real item and the whole list stops.
        if (item == exception) {
            platform::Log::info("FORGET ABOUT STOPPING");
            continue;
        }
        item->stop();
    }
    isPlaying = false;
    return *this;
}

SoundControl& SoundManager::play(int loops, double delay) {
    for (auto& [id, item] : _items) item->play(loops, delay);
    return SoundControl::play(loops, delay);
}

SoundControl& SoundManager::pause() {
    for (auto& [id, item] : _items) item->pause();
    return SoundControl::pause();
}

std::shared_ptr<SoundItem> SoundManager::first() const {
    return _order.empty() ? nullptr : _items.at(_order.front());
}

double SoundManager::volume() const {
    // The setter writes to every item, but the getter reads the earliest added one still present,
    // so items set individually may differ from the answer.
    auto item = first();
    return item ? item->volume() : 0;
}

void SoundManager::setVolume(double volume) {
    for (auto& [id, item] : _items) item->setVolume(volume);
}

double SoundManager::pan() const {
    auto item = first();
    return item ? item->pan() : 0;
}

void SoundManager::setPan(double pan) {
    for (auto& [id, item] : _items) item->setPan(pan);
}

void SoundManager::dispose() {
    for (auto& [id, item] : _items) item->dispose();
    _items.clear();
    _order.clear();
    for (auto& [id, child] : _groups) child->dispose();
    _groups.clear();
    // Releases the spared item, which this pointer would otherwise keep alive. The mixer, library,
    // source and global control stay set.
    exception.reset();
    SoundControl::dispose();
}

} // namespace sound
