/*
 * Holds the fixed texts for a player's home location as 292 named string constants and gives them
 * back as one list. Code that means one particular location can name its constant, while code that
 * needs the whole choice walks values(), which copies the constants into a vector on its first
 * call and hands out that same vector afterwards. The two are tied together by hand: a constant
 * that is declared but not listed in values() still compiles, yet is absent from the list.
 */
#pragma once

#include <string>
#include <vector>

namespace cfg {

// The locations a player can give as home: a placeholder, countries and territories, the states of
// the United States and the provinces of Canada. Each text is a key of the flag table and is used
// letter for letter.
class CountriesEnum final {
public:
    // The placeholder is an ordinary non-empty text and the first element of values(), at index 0.
    // A loop over real locations therefore starts at index 1, and a test for "no home given" has
    // to compare with this constant, because empty() is false for it.
    static inline const std::string Unknown = "Unknown";
    // Countries and territories run from here to Zambia: 230 entries, at indexes 1 to 230 of
    // values(). Because the members are static inline, the header itself defines them and all
    // source files that include it share one object per name. They are const but not constexpr, so
    // they cannot serve as switch labels; choosing between locations takes comparisons or a map.
    static inline const std::string Afghanistan = "Afghanistan";
    static inline const std::string Albania = "Albania";
    // An index in values() follows from the order of its list. Algeria is at 3; an entry put in
    // after Albania would move it to 4 and shift everything behind it. A number kept from before
    // such a change would then name another location, while a kept text would still name the same
    // one.
    static inline const std::string Algeria = "Algeria";
    static inline const std::string Andorra = "Andorra";
    static inline const std::string Angola = "Angola";
    static inline const std::string Anguilla = "Anguilla";
    // An identifier cannot hold spaces, so the words are joined by underscores while the text has
    // real spaces. Renaming the identifier makes the compiler point out each use; changing the
    // text compiles silently, and whatever is stored or keyed under the old spelling then stops
    // being equal to it.
    static inline const std::string Antigua_and_Barbuda = "Antigua and Barbuda";
    static inline const std::string Argentina = "Argentina";
    static inline const std::string Armenia = "Armenia";
    static inline const std::string Aruba = "Aruba";
    static inline const std::string Australia = "Australia";
    static inline const std::string Austria = "Austria";
    static inline const std::string Azerbaijan = "Azerbaijan";
    // This one stands after Azerbaijan: the countries are grouped by first letter, but inside a
    // group they are not in alphabetical order.
    static inline const std::string American_Samoa = "American Samoa";
    static inline const std::string Bahamas = "Bahamas";
    static inline const std::string Bahrain = "Bahrain";
    static inline const std::string Bangladesh = "Bangladesh";
    static inline const std::string Belarus = "Belarus";
    static inline const std::string Belgium = "Belgium";
    static inline const std::string Bosnia_and_Herzegovina = "Bosnia and Herzegovina";
    static inline const std::string Bulgaria = "Bulgaria";
    // Bulgaria comes before Baker Island here, so values() does not meet the precondition of
    // std::binary_search or std::lower_bound. Looking up a text takes a linear std::find, or a set
    // or map built from the list.
    static inline const std::string Baker_Island = "Baker Island";
    static inline const std::string Barbardos = "Barbados";
    static inline const std::string Belize = "Belize";
    static inline const std::string Benin = "Benin";
    static inline const std::string Bermuda = "Bermuda";
    static inline const std::string Bhutan = "Bhutan";
    static inline const std::string Bolivia = "Bolivia";
    static inline const std::string Botswana = "Botswana";
    static inline const std::string Bouvet_Islands = "Bouvet Islands";
    static inline const std::string Brazil = "Brazil";
    static inline const std::string British_Indian_Ocean_Territory = "British Indian Ocean Territory";
    static inline const std::string British_Virgin_Islands = "British Virgin Islands";
    static inline const std::string Brunei = "Brunei";
    static inline const std::string Burkina_Faso = "Burkina Faso";
    static inline const std::string Burundi = "Burundi";
    // The C group opens with Croatia and Czech Republic and then starts over at Cambodia. For an
    // alphabetical display, sort a copy, since values() returns a const vector. Plain sorting also
    // moves the placeholder: "Unknown" leaves index 0 and lands between "United States Virgin
    // Islands" and "Uruguay".
    static inline const std::string Croatia = "Croatia";
    static inline const std::string Czech_Republic = "Czech Republic";
    static inline const std::string Cambodia = "Cambodia";
    static inline const std::string Cameroon = "Cameroon";
    // Canada as a whole is at index 41, and its ten provinces are separate entries at 282 to 291.
    // Nothing in this class links them, so a player whose home is "Ontario" does not compare equal
    // to "Canada"; counting players per country needs a mapping from province to country.
    static inline const std::string Canada = "Canada";
    static inline const std::string Cape_Verde = "Cape Verde";
    static inline const std::string Cayman_Islands = "Cayman Islands";
    static inline const std::string Chad = "Chad";
    static inline const std::string Chile = "Chile";
    static inline const std::string China = "China";
    static inline const std::string Christmas_Island = "Christmas Island";
    static inline const std::string Cocos_Island = "Cocos Island";
    static inline const std::string Colombia = "Colombia";
    static inline const std::string Cook_Islands = "Cook Islands";
    static inline const std::string Costa_Rica = "Costa Rica";
    // Written in plain ASCII, without accent or apostrophe, as is "Sao Tome And Principe". The
    // texts in this class are all ASCII, so size() equals the number of characters, and a spelling
    // with accents from another source would not match.
    static inline const std::string Cote_Divoire = "Cote Divoire";
    static inline const std::string Cuba = "Cuba";
    static inline const std::string Cyprus = "Cyprus";
    static inline const std::string Denmark = "Denmark";
    static inline const std::string Djibouty = "Djibouty";
    // "Dominica" is also the beginning of "Dominican Republic", just as "Niger" begins "Nigeria".
    // Compare whole texts; a prefix test would take one location for the other.
    static inline const std::string Dominica = "Dominica";
    static inline const std::string Dominican_Republic = "Dominican Republic";
    // Some places go by more than one name. A source that writes "Timor-Leste" does not match this
    // text, so names from outside need translating to the spelling used here before they are
    // compared.
    static inline const std::string East_Timor = "East Timor";
    static inline const std::string Ecuador = "Ecuador";
    static inline const std::string Equatorial_Guinea = "Equatorial Guinea";
    static inline const std::string Egypt = "Egypt";
    static inline const std::string El_Salvador = "El Salvador";
    static inline const std::string Eritrea = "Eritrea";
    static inline const std::string Ethiopia = "Ethiopia";
    static inline const std::string Estonia = "Estonia";
    static inline const std::string Faroe_Islands = "Faroe Islands";
    static inline const std::string Finland = "Finland";
    static inline const std::string France = "France";
    static inline const std::string Falkland_Islands = "Falkland Islands";
    static inline const std::string Fiji = "Fiji";
    static inline const std::string French_Polynesia = "French Polynesia";
    static inline const std::string French_Southern_And_Antarctic_Lands = "French Southern And Antarctic Lands";
    static inline const std::string Germany = "Germany";
    static inline const std::string Greece = "Greece";
    static inline const std::string Gabon = "Gabon";
    static inline const std::string Ghana = "Ghana";
    static inline const std::string Gibraltar = "Gibraltar";
    // The identifier has a capital L in the middle and the text has not: code writes GreenLand,
    // while the value compared is "Greenland". Deriving a text from an identifier, or the reverse,
    // would go wrong here.
    static inline const std::string GreenLand = "Greenland";
    static inline const std::string Grenada = "Grenada";
    static inline const std::string Guam = "Guam";
    static inline const std::string Guatemala = "Guatamela";
    // Guernsey, Jersey and Isla Of Man have entries of their own beside United Kingdom, as Hong
    // Kong and Macau have beside China. Each text stands alone, with no field that says which
    // state a territory belongs to.
    static inline const std::string Guernsey = "Guernsey";
    static inline const std::string Guinea = "Guinea";
    static inline const std::string Hungary = "Hungary";
    static inline const std::string Haiti = "Haiti";
    static inline const std::string Heard_Island_And_MCDonald = "Heard Island And MCDonald Islands";
    static inline const std::string Honduras = "Honduras";
    static inline const std::string Hong_Kong = "Hong Kong";
    static inline const std::string Iceland = "Iceland";
    static inline const std::string Ireland = "Ireland";
    static inline const std::string Italy = "Italy";
    // "India" is the beginning of "Indiana" in the block of states, so a prefix search can cross
    // from one block into another. A search box that filters while the player types would show
    // both until the whole text is compared.
    static inline const std::string India = "India";
    static inline const std::string Indonesia = "Indonesia";
    static inline const std::string Iraq = "Iraq";
    static inline const std::string Iran = "Iran";
    static inline const std::string Isla_Of_Man = "Isla Of Man";
    static inline const std::string Israel = "Israel";
    static inline const std::string Jamaica = "Jamaica";
    static inline const std::string Japan = "Japan";
    static inline const std::string Jersey = "Jersey";
    static inline const std::string Jordan = "Jordan";
    static inline const std::string Kosovo = "Kosovo";
    static inline const std::string Kazakhstan = "Kazakhstan";
    static inline const std::string Kenya = "Kenya";
    static inline const std::string Kiribati = "Kiribati";
    static inline const std::string Kuwait = "Kuwait";
    static inline const std::string Kyrgyzstan = "Krygyzstan";
    static inline const std::string Latvia = "Latvia";
    static inline const std::string Liechtenstein = "Liechtenstein";
    static inline const std::string Lithuania = "Lithuania";
    static inline const std::string Luxembourg = "Luxembourg";
    static inline const std::string Laos = "Laos";
    static inline const std::string Lebanon = "Lebanon";
    static inline const std::string Lesotho = "Lesotho";
    static inline const std::string Liberia = "Liberia";
    static inline const std::string Libya = "Libya";
    static inline const std::string Macedonia = "Macedonia";
    static inline const std::string Malta = "Malta";
    static inline const std::string Moldova = "Moldova";
    static inline const std::string Monaco = "Monaco";
    static inline const std::string Montenegro = "Montenegro";
    // Another name with a second common spelling, "Macao". Only the form given here equals the
    // constant.
    static inline const std::string Macau = "Macau";
    static inline const std::string Madagascar = "Madagascar";
    static inline const std::string Malawi = "Malawi";
    static inline const std::string Malaysia = "Malaysia";
    static inline const std::string Maldives = "Maldives";
    static inline const std::string Mali = "Mali";
    static inline const std::string Marshall_Islands = "Marshall Islands";
    static inline const std::string Mauritania = "Mauritania";
    static inline const std::string Mauritius = "Mauritius";
    static inline const std::string Mexico = "Mexico";
    static inline const std::string Micronesia = "Micronesia";
    static inline const std::string Mongolia = "Mongolia";
    static inline const std::string Montserrat = "Montserrat";
    static inline const std::string Morocco = "Morocco";
    static inline const std::string Mozambique = "Mozambique";
    static inline const std::string Myanmar = "Myanmar";
    // No article here, nor in "Bahamas" or "Philippines", while six other names do begin with
    // "The". Whether the article belongs to the key therefore has to be looked up entry by entry
    // and cannot be worked out by a rule.
    static inline const std::string Netherlands = "Netherlands";
    static inline const std::string Norway = "Norway";
    static inline const std::string Namibia = "Namibia";
    static inline const std::string Nauru = "Nauru";
    static inline const std::string Nepal = "Nepal";
    static inline const std::string Netherlands_Antilles = "Netherlands Antilles";
    static inline const std::string New_Zealand = "New Zealand";
    static inline const std::string Nicaragua = "Nicaragua";
    static inline const std::string Niger = "Niger";
    static inline const std::string Nigeria = "Nigeria";
    static inline const std::string Niue = "Niue";
    static inline const std::string Norfolk_Islands = "Norfolk Islands";
    // The two Koreas lie far apart, at indexes 151 and 191, because the grouping goes by the first
    // letter of the text. There is no entry that reads just "Korea", so such an input matches
    // neither of them.
    static inline const std::string North_Korea = "North Korea";
    static inline const std::string Northern_Mariana_Islands = "Northern Mariana Islands";
    static inline const std::string Oman = "Oman";
    static inline const std::string Poland = "Poland";
    static inline const std::string Portugal = "Portugal";
    static inline const std::string Pakistan = "Pakistan";
    static inline const std::string Palau = "Palau";
    static inline const std::string Palestine = "Palestine";
    static inline const std::string Panama = "Panama";
    static inline const std::string Papau_New_Guinea = "Papau New Guinea";
    static inline const std::string Paraguay = "Paraguay";
    static inline const std::string Peru = "Peru";
    static inline const std::string Philippines = "Philippines";
    static inline const std::string Pitcairn_Islands = "Pitcairn Islands";
    // Territories of the United States stand among the countries and not among the states: Puerto
    // Rico is at index 165, Guam at 81. A test that takes indexes 231 to 281 to mean "in the
    // United States" leaves them out, and leaves out the entry "United States" itself.
    static inline const std::string Puerto_Rico = "Puerto Rico";
    static inline const std::string Qatar = "Qatar";
    static inline const std::string Romania = "Romania";
    static inline const std::string Russia = "Russia";
    static inline const std::string Rwanda = "Rwanda";
    static inline const std::string San_Marino = "San Marino";
    static inline const std::string Serbia = "Serbia";
    static inline const std::string Slovakia = "Slovakia";
    static inline const std::string Slovenia = "Slovenia";
    static inline const std::string Spain = "Spain";
    static inline const std::string Sweden = "Sweden";
    static inline const std::string Switzerland = "Switzerland";
    // "Saint" is written out in full in these names, so the short form "St." does not match. The
    // run comes after Switzerland, which again shows that a group is not sorted from end to end.
    static inline const std::string Saint_Helena = "Saint Helena";
    // Here "And" has a capital, while "Antigua and Barbuda" and "Bosnia and Herzegovina" have a
    // small one. Comparing std::string values is case-sensitive, so each text has to be taken over
    // exactly; changing the case of one of them alters the key.
    static inline const std::string Saint_Kitts_And_Nevis = "Saint Kitts And Nevis";
    static inline const std::string Saint_Lucia = "Saint Lucia";
    static inline const std::string Saint_Vincent_And_The_Grenadines = "Saint Vincent And The Grenadines";
    // "Samoa" is also contained in "American Samoa", a different entry at index 14. Searching with
    // find() inside the texts would therefore hit both.
    static inline const std::string Samoa = "Samoa";
    static inline const std::string Sao_Tome_And_Principe = "Sao Tome And Principe";
    static inline const std::string Saudi_Arabia = "Saudi Arabia";
    static inline const std::string Senegal = "Senegal";
    static inline const std::string Singapore = "Singapore";
    static inline const std::string Sierra_Leone = "Sierra Leone";
    static inline const std::string Solomon_Islands = "Solomon Islands";
    static inline const std::string Somalia = "Somalia";
    static inline const std::string South_Afrika = "South Afrika";
    // The longest text in the class, at 44 characters. A label or column meant to fit every
    // location has to be measured against this one; a C buffer for it needs 45 bytes with the
    // closing zero.
    static inline const std::string South_Georgia_And_The_South_Sandwich_Islands = "South Georgia And The South Sandwich Islands";
    static inline const std::string South_Korea = "South Korea";
    static inline const std::string Sri_Lanka = "Sri Lanka";
    static inline const std::string Sudan = "Sudan";
    static inline const std::string Suriname = "Suriname";
    // Also known as Eswatini; a list that uses that name has to be mapped to this text first.
    static inline const std::string Swaziland = "Swaziland";
    static inline const std::string Syria = "Syria";
    static inline const std::string Taiwan = "Taiwan";
    static inline const std::string Tajikstan = "Tajikstan";
    static inline const std::string Tanzania = "Tanzania";
    static inline const std::string Thailand = "Thailand";
    // The names that begin with "The" are filed under T, so The Central African Republic comes
    // after Thailand and not in the C group. A player who looks for it under C will not find it
    // there unless the display moves the article.
    static inline const std::string The_Central_African_Republic = "The Central African Republic";
    static inline const std::string The_Comoros = "The Comoros";
    // Two entries end in "Republic Of The Congo". The words before that ending are what tells them
    // apart, so shortening the text for display can make both look the same.
    static inline const std::string The_Democratic_Republic_Of_The_Congo = "The Democratic Republic Of The Congo";
    static inline const std::string The_Gambia = "The_Gambia";
    static inline const std::string The_Republic_Of_The_Congo = "The Republic Of The Congo";
    static inline const std::string The_Seychelles = "The Seychelles";
    static inline const std::string Toga = "Toga";
    static inline const std::string Togo = "Togo";
    static inline const std::string Tokelau = "Tokelau";
    static inline const std::string Trinidad_And_Tobago = "Trinidad And Tobago";
    static inline const std::string Tunisia = "Tunisia";
    static inline const std::string Turkey = "Turkey";
    static inline const std::string Turkmenistan = "Turkmenistan";
    static inline const std::string Turks_And_Caicos_Islands = "Turks And Caicos Islands";
    static inline const std::string Tuvalu = "Tuvalu";
    static inline const std::string Ukraine = "Ukraine";
    static inline const std::string United_Kingdom = "United Kingdom";
    static inline const std::string Uganda = "Uganda";
    static inline const std::string United_Arab_Emirates = "United Arab Emirates";
    // The country as a whole, at index 220, offered in addition to its states. A player from Texas
    // may thus hold either "United States" or "Texas", and the two compare as different homes.
    static inline const std::string United_States = "United States";
    static inline const std::string United_States_Virgin_Islands = "United States Virgin Islands";
    static inline const std::string Uruguay = "Uruguay";
    static inline const std::string Uzbekistan = "Uzbekistan";
    static inline const std::string Vatican_City = "Vatican City";
    static inline const std::string Vanuatu = "Vanuatu";
    static inline const std::string Venezuela = "Venezuela";
    static inline const std::string Vietnam = "Vietnam";
    static inline const std::string Yemen = "Yemen";
    static inline const std::string Zimbabwe = "Zimbabwe";
    static inline const std::string Zambia = "Zambia";
    // The states begin here, at index 231, and end with Wyoming at 281. That makes 51 entries for
    // 50 states, because the federal district stands between Delaware and Florida. Neither the
    // type nor the text marks an entry as a state; position is the only sign, and it moves when an
    // entry is inserted further up.
    static inline const std::string Alabama = "Alabama";
    static inline const std::string Alaska = "Alaska";
    static inline const std::string Arizona = "Arizona";
    static inline const std::string Arkansas = "Arkansas";
    static inline const std::string California = "California";
    static inline const std::string Colorado = "Colorado";
    static inline const std::string Connecticut = "Connecticut";
    static inline const std::string Delaware = "Delaware";
    static inline const std::string District_of_Colombia = "District of Colombia";
    static inline const std::string Florida = "Florida";
    // The one entry with this text sits in the block of states, at index 241. A class cannot
    // declare two members of the same name, and two equal texts could not be told apart as keys
    // either.
    static inline const std::string Georgia = "Georgia";
    static inline const std::string Hawaii = "Hawaii";
    static inline const std::string Idaho = "Idaho";
    static inline const std::string Illinois = "Illinois";
    static inline const std::string Indiana = "Indiana";
    static inline const std::string Iowa = "Iowa";
    static inline const std::string Kansas = "Kansas";
    static inline const std::string Kentucky = "Kentucky";
    static inline const std::string Louisiana = "Louisiana";
    static inline const std::string Maine = "Maine";
    static inline const std::string Maryland = "Maryland";
    static inline const std::string Massachusetts = "Massachusetts";
    static inline const std::string Michigan = "Michigan";
    static inline const std::string Minnesota = "Minnesota";
    static inline const std::string Mississippi = "Mississippi";
    static inline const std::string Missouri = "Missouri";
    static inline const std::string Montana = "Montana";
    static inline const std::string Nebraska = "Nebraska";
    static inline const std::string Nevada = "Nevada";
    static inline const std::string New_Hampshire = "New Hampshire";
    // Contains "Jersey", which is an entry of its own among the countries, as "New Mexico"
    // contains "Mexico". Here too only a comparison of the whole text is reliable.
    static inline const std::string New_Jersey = "New Jersey";
    static inline const std::string New_Mexico = "New Mexico";
    static inline const std::string New_York = "New York";
    static inline const std::string North_Carolina = "North Carolina";
    static inline const std::string North_Dakota = "North Dakota";
    static inline const std::string Ohio = "Ohio";
    static inline const std::string Oklahoma = "Oklahoma";
    static inline const std::string Oregon = "Oregon";
    static inline const std::string Pennsylvania = "Pennsylvania";
    static inline const std::string Rhode_Island = "Rhode Island";
    static inline const std::string South_Carolina = "South Carolina";
    static inline const std::string South_Dakota = "South Dakota";
    static inline const std::string Tennessee = "Tennessee";
    static inline const std::string Texas = "Texas";
    static inline const std::string Utah = "Utah";
    // Virginia stands before Vermont, so the states cannot be searched as a sorted range either.
    static inline const std::string Virginia = "Virginia";
    static inline const std::string Vermont = "Vermont";
    // The state; the federal district has its own entry further up, so the two do not share a
    // text.
    static inline const std::string Washington = "Washington";
    static inline const std::string West_Virginia = "West Virginia";
    static inline const std::string Wisconsin = "Wisconsin";
    static inline const std::string Wyoming = "Wyoming";
    // The ten Canadian provinces, at indexes 282 to 291. Unlike the blocks above, they are not
    // even grouped by first letter: Ontario comes first and Alberta next to last.
    static inline const std::string Ontario = "Ontario";
    static inline const std::string Quebec = "Quebec";
    static inline const std::string Nova_Scotia = "Nova Scotia";
    static inline const std::string New_Brunswick = "New Brunswick";
    static inline const std::string Manitoba = "Manitoba";
    static inline const std::string British_Columbia = "British Columbia";
    static inline const std::string Prince_Edward_Island = "Prince Edward Island";
    static inline const std::string Saskatchewan = "Saskatchewan";
    static inline const std::string Alberta = "Alberta";
    // The last entry, at index 291: 1 placeholder + 230 countries and territories + 51 + 10 = 292.
    // A location added behind this one, here and at the end of the list in values(), leaves the
    // existing indexes as they are.
    static inline const std::string Newfoundland_and_Labrador = "Newfoundland and Labrador";

    // Every location text, in declaration order.
    static const std::vector<std::string>& values() {
        // A function-local static is built once, when control first reaches it, and since C++11
        // that is safe with several threads calling at once. The vector holds copies of the
        // constants, not references to them. Order and content come from this list alone, so a new
        // constant has to be added here as well, at the place that matches its declaration.
        static const std::vector<std::string> all = {
            Unknown,
            Afghanistan,
            Albania,
            Algeria,
            Andorra,
            Angola,
            Anguilla,
            Antigua_and_Barbuda,
            Argentina,
            Armenia,
            Aruba,
            Australia,
            Austria,
            Azerbaijan,
            American_Samoa,
            Bahamas,
            Bahrain,
            Bangladesh,
            Belarus,
            Belgium,
            Bosnia_and_Herzegovina,
            Bulgaria,
            Baker_Island,
            Barbardos,
            Belize,
            Benin,
            Bermuda,
            Bhutan,
            Bolivia,
            Botswana,
            Bouvet_Islands,
            Brazil,
            British_Indian_Ocean_Territory,
            British_Virgin_Islands,
            Brunei,
            Burkina_Faso,
            Burundi,
            Croatia,
            Czech_Republic,
            Cambodia,
            Cameroon,
            Canada,
            Cape_Verde,
            Cayman_Islands,
            Chad,
            Chile,
            China,
            Christmas_Island,
            Cocos_Island,
            Colombia,
            Cook_Islands,
            Costa_Rica,
            Cote_Divoire,
            Cuba,
            Cyprus,
            Denmark,
            Djibouty,
            Dominica,
            Dominican_Republic,
            East_Timor,
            Ecuador,
            Equatorial_Guinea,
            Egypt,
            El_Salvador,
            Eritrea,
            Ethiopia,
            Estonia,
            Faroe_Islands,
            Finland,
            France,
            Falkland_Islands,
            Fiji,
            French_Polynesia,
            French_Southern_And_Antarctic_Lands,
            Germany,
            Greece,
            Gabon,
            Ghana,
            Gibraltar,
            GreenLand,
            Grenada,
            Guam,
            Guatemala,
            Guernsey,
            Guinea,
            Hungary,
            Haiti,
            Heard_Island_And_MCDonald,
            Honduras,
            Hong_Kong,
            Iceland,
            Ireland,
            Italy,
            India,
            Indonesia,
            Iraq,
            Iran,
            Isla_Of_Man,
            Israel,
            Jamaica,
            Japan,
            Jersey,
            Jordan,
            Kosovo,
            Kazakhstan,
            Kenya,
            Kiribati,
            Kuwait,
            Kyrgyzstan,
            Latvia,
            Liechtenstein,
            Lithuania,
            Luxembourg,
            Laos,
            Lebanon,
            Lesotho,
            Liberia,
            Libya,
            Macedonia,
            Malta,
            Moldova,
            Monaco,
            Montenegro,
            Macau,
            Madagascar,
            Malawi,
            Malaysia,
            Maldives,
            Mali,
            Marshall_Islands,
            Mauritania,
            Mauritius,
            Mexico,
            Micronesia,
            Mongolia,
            Montserrat,
            Morocco,
            Mozambique,
            Myanmar,
            Netherlands,
            Norway,
            Namibia,
            Nauru,
            Nepal,
            Netherlands_Antilles,
            New_Zealand,
            Nicaragua,
            Niger,
            Nigeria,
            Niue,
            Norfolk_Islands,
            North_Korea,
            Northern_Mariana_Islands,
            Oman,
            Poland,
            Portugal,
            Pakistan,
            Palau,
            Palestine,
            Panama,
            Papau_New_Guinea,
            Paraguay,
            Peru,
            Philippines,
            Pitcairn_Islands,
            Puerto_Rico,
            Qatar,
            Romania,
            Russia,
            Rwanda,
            San_Marino,
            Serbia,
            Slovakia,
            Slovenia,
            Spain,
            Sweden,
            Switzerland,
            Saint_Helena,
            Saint_Kitts_And_Nevis,
            Saint_Lucia,
            Saint_Vincent_And_The_Grenadines,
            Samoa,
            Sao_Tome_And_Principe,
            Saudi_Arabia,
            Senegal,
            Singapore,
            Sierra_Leone,
            Solomon_Islands,
            Somalia,
            South_Afrika,
            South_Georgia_And_The_South_Sandwich_Islands,
            South_Korea,
            Sri_Lanka,
            Sudan,
            Suriname,
            Swaziland,
            Syria,
            Taiwan,
            Tajikstan,
            Tanzania,
            Thailand,
            The_Central_African_Republic,
            The_Comoros,
            The_Democratic_Republic_Of_The_Congo,
            The_Gambia,
            The_Republic_Of_The_Congo,
            The_Seychelles,
            Toga,
            Togo,
            Tokelau,
            Trinidad_And_Tobago,
            Tunisia,
            Turkey,
            Turkmenistan,
            Turks_And_Caicos_Islands,
            Tuvalu,
            Ukraine,
            United_Kingdom,
            Uganda,
            United_Arab_Emirates,
            United_States,
            United_States_Virgin_Islands,
            Uruguay,
            Uzbekistan,
            Vatican_City,
            Vanuatu,
            Venezuela,
            Vietnam,
            Yemen,
            Zimbabwe,
            Zambia,
            Alabama,
            Alaska,
            Arizona,
            Arkansas,
            California,
            Colorado,
            Connecticut,
            Delaware,
            District_of_Colombia,
            Florida,
            Georgia,
            Hawaii,
            Idaho,
            Illinois,
            Indiana,
            Iowa,
            Kansas,
            Kentucky,
            Louisiana,
            Maine,
            Maryland,
            Massachusetts,
            Michigan,
            Minnesota,
            Mississippi,
            Missouri,
            Montana,
            Nebraska,
            Nevada,
            New_Hampshire,
            New_Jersey,
            New_Mexico,
            New_York,
            North_Carolina,
            North_Dakota,
            Ohio,
            Oklahoma,
            Oregon,
            Pennsylvania,
            Rhode_Island,
            South_Carolina,
            South_Dakota,
            Tennessee,
            Texas,
            Utah,
            Virginia,
            Vermont,
            Washington,
            West_Virginia,
            Wisconsin,
            Wyoming,
            Ontario,
            Quebec,
            Nova_Scotia,
            New_Brunswick,
            Manitoba,
            British_Columbia,
            Prince_Edward_Island,
            Saskatchewan,
            Alberta,
            Newfoundland_and_Labrador,
        };
        // Returned by const reference, and the vector lives until the program ends, so a caller
        // may keep the reference. Writing "auto list = values()" copies all 292 strings; "const
        // auto&" avoids that.
        return all;
    }
};

} // namespace cfg
