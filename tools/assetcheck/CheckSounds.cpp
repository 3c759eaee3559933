#include "assetcheck/Checks.hpp"

#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "platform/sound/SoundLibraryCheck.hpp"
#include "platform/sound/SoundLibraryError.hpp"

#include <pugixml.hpp>

#include <set>

namespace fs = std::filesystem;

namespace assetcheck {

namespace {
// sounds.xml keeps volume rows for four names that nothing ever plays; they need no sound.
const std::set<std::string> NEVER_PLAYED = {"Sfx_Collect_Point_01..02", "Msc_Jingle_One_Bullet_01",
                                            "Sfx_No_Ammo_Screen_01", "Sfx_Tuning_Generic_01"};
} // namespace

// The sound library loads sound by sound, and every sound sounds.xml names is in it.
void checkSounds(const fs::path& assets, Report& report) {
    const fs::path library = assets / "rsls";
    auto mixer = platform::RecordingMixer::make();
    for (const std::string& problem : platform::checkSoundLibrary(library.string(), *mixer)) {
        report.error(library, problem);
    }
    std::set<std::string> names;
    try {
        for (const auto& entry : platform::SoundLibrary::readManifest(library.string())) names.insert(entry.name);
    } catch (const platform::SoundLibraryError& e) {
        return;  // reported by the library check above
    }
    const fs::path soundsXml = assets / "gpu" / "xml" / "sounds.xml";
    pugi::xml_document doc;
    if (!doc.load_file(soundsXml.c_str())) {
        report.error(soundsXml, "missing or malformed");
        return;
    }
    int listed = 0;
    for (pugi::xml_node sound : doc.document_element().children("sound")) {
        const std::string name = sound.attribute("name").as_string();
        ++listed;
        if (!names.count(name) && !NEVER_PLAYED.count(name)) report.error(soundsXml, "sound \"" + name + "\" is not in the sound library");
    }
    report.note(std::to_string(names.size()) + " sounds in the library, " + std::to_string(listed) + " listed in sounds.xml");
}

} // namespace assetcheck
