/*
 * Turns three constant lists of place names into a map from name to shared flag texture, built on
 * first use. rows() expands the lists into name and image pairs once; initialize() fetches a
 * texture for each image and fills holder, the state that the lookups share. The lookups call
 * initialize() themselves, so no caller has to. isPlaceName() and imageNames() read the rows alone
 * and leave holder untouched. reset() empties holder but keeps the rows, so the next lookup
 * fetches the textures again.
 */
#include "game/mvc/data/flags/FlagsHolder.hpp"

#include <algorithm>

#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Texture.hpp"

#include <cstdint>
#include <set>

namespace game {

namespace {

// The countries and territories, each with a picture of its own.
constexpr std::string_view COUNTRIES[] = {
    "Afghanistan", "Albania", "Algeria", "Andorra", "Angola", "Anguilla", "Antigua and Barbuda", "Argentina",
    "Armenia", "Aruba", "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Baker Island",
    "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize", "Benin", "Bermuda", "Bhutan", "Bolivia",
    "Bosnia and Herzegovina", "Botswana", "Bouvet Islands", "Brazil", "British Indian Ocean Territory",
    "British Virgin Islands", "Brunei", "Bulgaria", "Burkina Faso", "Burundi", "Cambodia", "Cameroon", "Canada",
    "Cape Verde", "Cayman Islands", "Chad", "Chile", "China", "Christmas Island", "Cocos Island", "Colombia",
    "Cook Islands", "Costa Rica", "Cote Divoire", "Croatia", "Cuba", "Cyprus", "Czech Republic", "Denmark",
    "Djibouty", "Dominica", "Dominican Republic", "East Timor", "Ecuador", "Egypt", "El Salvador",
    "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Falkland Islands", "Faroe Islands", "Fiji",
    "Finland", "France", "French Polynesia", "French Southern And Antarctic Lands", "Gabon", "Georgia",
    "Germany", "Ghana", "Gibraltar", "Greece", "Greenland", "Grenada", "Guam", "Guatamela", "Guernsey",
    "Guinea", "Haiti", "Heard Island And MCDonald Islands", "Honduras", "Hong Kong", "Hungary", "Iceland",
    "India", "Indonesia", "Iran", "Iraq", "Ireland", "Isla Of Man", "Israel", "Italy", "Jamaica", "Japan",
    "Jersey", "Jordan", "Kazakhstan", "Kenya", "Kiribati", "Kosovo", "Krygyzstan", "Kuwait", "Laos", "Latvia",
    "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania", "Luxembourg", "Macau", "Macedonia",
    "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali", "Malta", "Marshall Islands", "Mauritania",
    "Mauritius", "Mexico", "Micronesia", "Moldova", "Monaco", "Mongolia", "Montenegro", "Montserrat", "Morocco",
    "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands", "Netherlands Antilles", "New Zealand",
    "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Islands", "North Korea", "Northern Mariana Islands",
    "Norway", "Oman", "Pakistan", "Palau", "Palestine", "Panama", "Papau New Guinea", "Paraguay", "Peru",
    "Philippines", "Pitcairn Islands", "Poland", "Portugal", "Puerto Rico", "Qatar", "Romania", "Russia",
    "Rwanda", "Saint Helena", "Saint Kitts And Nevis", "Saint Lucia", "Saint Vincent And The Grenadines",
    "Samoa", "San Marino", "Sao Tome And Principe", "Saudi Arabia", "Senegal", "Serbia", "Sierra Leone",
    "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somalia", "South Afrika",
    "South Georgia And The South Sandwich Islands", "South Korea", "Spain", "Sri Lanka", "Sudan", "Suriname",
    "Swaziland", "Sweden", "Switzerland", "Syria", "Taiwan", "Tajikstan", "Tanzania", "Thailand",
    "The Central African Republic", "The Comoros", "The Democratic Republic Of The Congo",
    "The Republic Of The Congo", "The Seychelles", "The_Gambia", "Toga", "Togo", "Tokelau",
    "Trinidad And Tobago", "Tunisia", "Turkey", "Turkmenistan", "Turks And Caicos Islands", "Tuvalu", "Uganda",
    "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "United States Virgin Islands",
    "Uruguay", "Uzbekistan", "Vanuatu", "Vatican City", "Venezuela", "Vietnam", "Yemen", "Zambia", "Zimbabwe",
};

// The states of the United States and the District of Columbia, all with the United States flag.
constexpr std::string_view STATES[] = {
    "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut", "Delaware",
    "District of Colombia", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa", "Kansas",
    "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan", "Minnesota", "Mississippi",
    "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire", "New Jersey", "New Mexico", "New York",
    "North Carolina", "North Dakota", "Ohio", "Oklahoma", "Oregon", "Pennsylvania", "Rhode Island",
    "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah", "Vermont", "Virginia", "Washington",
    "West Virginia", "Wisconsin", "Wyoming",
};

// The provinces of Canada, all with the Canadian flag.
constexpr std::string_view PROVINCES[] = {
    "Alberta", "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador", "Nova Scotia",
    "Ontario", "Prince Edward Island", "Quebec", "Saskatchewan",
};

// Both constants must equal what imageNameOf() gives for the country's own row ("United States" ->
// "FlagUnited_States"). That way the states and provinces share the country's texture and
// imageNames() lists it once.
constexpr std::string_view UNITED_STATES_IMAGE = "FlagUnited_States";
constexpr std::string_view CANADA_IMAGE = "FlagCanada";
constexpr std::uint32_t STAND_IN_COLOUR = 0xFF6F8296;  // the fallback picture's grey-blue

// The order of the groups decides which duplicate wins, since initialize() assigns row by row:
// with the states ahead of the countries, "Georgia" would show "FlagGeorgia". The names are views
// of string literals, which live for the whole run; the image names are composed here, so each row
// owns its own.
std::vector<FlagsHolder::Row> buildRows() {
    std::vector<FlagsHolder::Row> rows;
    rows.push_back({FlagsHolder::UNKNOWN, std::string(FlagsHolder::UNKNOWN_IMAGE)});
    for (std::string_view name : COUNTRIES) rows.push_back({name, FlagsHolder::imageNameOf(name)});
    for (std::string_view name : STATES) rows.push_back({name, std::string(UNITED_STATES_IMAGE)});
    for (std::string_view name : PROVINCES) rows.push_back({name, std::string(CANADA_IMAGE)});
    return rows;
}

} // namespace

FlagsHolder::Flags FlagsHolder::holder;

// Only blanks change; case and other characters stay, so the atlas has to use the same spelling:
// "Antigua and Barbuda" -> "FlagAntigua_and_Barbuda", "The_Gambia" -> "FlagThe_Gambia".
std::string FlagsHolder::imageNameOf(std::string_view place) {
    std::string out = "Flag";
    for (char c : place) out += c == ' ' ? '_' : c;
    return out;
}

// The vector is built on the first call and never changes afterwards, so references to it and
// views of its strings stay valid. initialize() relies on this for its map keys.
const std::vector<FlagsHolder::Row>& FlagsHolder::rows() {
    static const std::vector<Row> all = buildRows();
    return all;
}

std::vector<std::string> FlagsHolder::imageNames() {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Row& row : rows()) {
        // insert() reports true only for an image not seen before. The set answers that question,
        // while the vector keeps the order of first use, which the sorted set would lose.
        if (seen.insert(row.image).second) out.push_back(row.image);
    }
    return out;
}

void FlagsHolder::initialize() {
    // A finished table always holds at least the "Unknown" row, so an empty map can only mean that
    // it has not been built or was reset.
    if (!holder.empty()) return;
    auto& assets = platform::AssetManager::instance();
    // The keys are views of UNKNOWN_IMAGE and of the image strings in rows(); both outlive this
    // local map.
    std::map<std::string_view, std::shared_ptr<platform::Texture>> pictures;
    // Looks an image up once and remembers the result. An empty slot counts as not yet tried, so a
    // missing image would be looked up and logged again on each call unless the caller fills its
    // slot. The fallback image gets no warning here because its absence is logged as an error
    // below.
    auto picture = [&](std::string_view image) -> std::shared_ptr<platform::Texture> {
        auto& slot = pictures[image];
        if (slot) return slot;
        const std::string name(image);
        if (assets.hasTexture(name)) {
            slot = assets.getTexture(name);
        } else if (image != UNKNOWN_IMAGE) {
            platform::Log::warn("[FlagsHolder] no picture " + name + "; its places show " + std::string(UNKNOWN_IMAGE));
        }
        return slot;
    };
    // The fallback first: every picture that cannot be had shows it.
    auto fallback = picture(UNKNOWN_IMAGE);
    if (!fallback) {
        platform::Log::error("[FlagsHolder] no picture " + std::string(UNKNOWN_IMAGE) + "; flags show a plain stand-in");
        fallback = platform::Texture::fromColor(FLAG_WIDTH, FLAG_HEIGHT, STAND_IN_COLOUR);
        pictures[UNKNOWN_IMAGE] = fallback;
    }
    for (const Row& row : rows()) {
        auto texture = picture(row.image);
        // Filling the slot with the fallback keeps the log to one line per image: if "FlagCanada"
        // is missing, the row "Canada" logs it and the provinces then find the slot filled.
        if (!texture) {
            texture = fallback;
            pictures[row.image] = fallback;
        }
        // Plain assignment lets a later row replace an earlier one; emplace() would keep the first
        // and change the flag of "Georgia".
        holder[std::string(row.name)] = texture;
    }
}

void FlagsHolder::reset() { holder.clear(); }

namespace {
// Constructing this entry during static initialisation hands the registry the function that
// empties the table.
const platform::ResetRegistry::Entry registered("FlagsHolder", platform::ResetRegistry::GAME, [] {
    FlagsHolder::reset();
});
} // namespace

// Only the ASCII letters a to z are changed, so the bytes of accented UTF-8 letters pass through
// untouched. Only a blank starts a new piece: "the_gambia" becomes "The_gambia".
std::string FlagsHolder::firstLetterUpperCase(const std::string& text) {
    std::string out = text;
    bool pieceStart = true;
    for (char& c : out) {
        if (c == ' ') {
            pieceStart = true;
            continue;
        }
        if (pieceStart && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        pieceStart = false;
    }
    return out;
}

// The exact name is tried first because capitalising can spoil a listed name: "Bosnia and
// Herzegovina" would become "Bosnia And Herzegovina", which the table lacks.
std::shared_ptr<platform::Texture> FlagsHolder::getFlag(const std::optional<std::string>& name) {
    initialize();
    if (name) {
        if (auto it = holder.find(*name); it != holder.end()) return it->second;
        if (auto it = holder.find(firstLetterUpperCase(*name)); it != holder.end()) return it->second;
    }
    // at() cannot throw here, since initialize() always enters the "Unknown" row.
    return holder.at(std::string(UNKNOWN));
}

const FlagsHolder::Flags& FlagsHolder::getAllFlags() {
    initialize();
    return holder;
}

// Scans the rows rather than holder, so it can run before any texture is loaded, as the nickname
// and country check at boot does. "Unknown" is a row but not a place, so it answers false.
bool FlagsHolder::isPlaceName(const std::string& name) {
    const std::string capitalised = firstLetterUpperCase(name);
    return std::any_of(rows().begin(), rows().end(), [&](const Row& row) {
        return row.name != UNKNOWN && (row.name == name || row.name == capitalised);
    });
}

// Stricter than getFlag(), as nothing is capitalised: "canada" answers false although getFlag()
// finds its picture. Unlike isPlaceName(), it accepts "Unknown".
bool FlagsHolder::checkIfFlagExists(const std::string& name) {
    initialize();
    return holder.count(name) > 0;
}

} // namespace game
