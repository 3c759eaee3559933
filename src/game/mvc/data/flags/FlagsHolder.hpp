#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Texture;
}

namespace game {

// The one table from a place name (a country or territory, a US state or the District of Columbia,
// a Canadian province) to its flag picture, shown beside the player's nickname on the start screen,
// in the profile dialog and in the player's leaderboard row.
//
// Names are compared exactly, case and blanks included, and are written as the profile's place list
// writes them ("Guatamela", "District of Colombia", "The_Gambia"). The table is built on the first
// call of any operation, in four groups: "Unknown" (the fallback), the countries and territories,
// the states (all with the United States flag) and the provinces (all with the Canadian flag). A
// later row replaces an earlier one of the same name, so "Georgia", which stands among the countries
// and among the states, gives the United States flag. Once built, the table stays as it is for the
// whole run (reset() empties it for tests).
//
// Pictures come from the packaged atlas "Flags" through the asset manager, one texture per picture
// shared by every row that shows it, so the first call must come after the packaged load. A picture
// the asset manager lacks is named on the log once and shown as the fallback; without the fallback
// picture too, a plain grey-blue texture of the flag size stands in. No row is ever without a
// texture.
class FlagsHolder final {
public:
    using Flags = std::map<std::string, std::shared_ptr<platform::Texture>>;

    // One row of the table: a place name and the name of its picture.
    struct Row {
        std::string_view name;
        std::string image;
    };

    // Size of every flag picture at full size.
    static constexpr int FLAG_WIDTH = 40;
    static constexpr int FLAG_HEIGHT = 26;
    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view UNKNOWN_IMAGE = "FlagUnknown";

    // Upper-cases the first character of every piece of the text split at single blanks; the rest
    // of each piece, and empty pieces, stay as they are ("new york" -> "New York", "NEW  york" ->
    // "NEW  York").
    static std::string firstLetterUpperCase(const std::string& text);
    // The picture of the name as written, else of the name with its first letters upper-cased, else
    // the fallback; an absent name gives the fallback. The same texture on every call for a name.
    static std::shared_ptr<platform::Texture> getFlag(const std::optional<std::string>& name);
    // The table itself (the profile dialog's type-ahead reads its names).
    static const Flags& getAllFlags();
    // Whether the name, unchanged, is a name of the table.
    static bool checkIfFlagExists(const std::string& name);

    // Builds the table when it is still empty.
    static void initialize();
    // Forgets the table (tests).
    static void reset();

    // The rows in the order the table is built: 292 rows for 291 names.
    static const std::vector<Row>& rows();
    // Whether a place of the list has this name, written as the list does or in lower case words
    // (as getFlag finds it); needs no picture.
    static bool isPlaceName(const std::string& name);
    // Every picture the rows name, each once, in the order of first use (231: the fallback and one
    // per country or territory).
    static std::vector<std::string> imageNames();
    // The picture name of a place: "Flag" + the name with blanks as underscores.
    static std::string imageNameOf(std::string_view place);

private:
    static Flags holder;
};

} // namespace game
