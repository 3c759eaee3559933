#pragma once

#include <string>
#include <vector>

namespace cfg {

// Display names of the 15 tank models; each equals the model id.
class TankNamesEnum {
public:
    static inline const std::string alliance_cromwell = "Cromwell";
    static inline const std::string alliance_sherman = "Sherman";
    static inline const std::string alliance_comet = "Comet";
    static inline const std::string alliance_pershing = "Pershing";
    static inline const std::string alliance_firefly = "Firefly";
    static inline const std::string soviet_t26 = "T26";
    static inline const std::string soviet_t37 = "T37";
    static inline const std::string soviet_t50 = "T50";
    static inline const std::string soviet_t34 = "T34";
    static inline const std::string soviet_t28 = "T28";
    static inline const std::string widerstand_panzerI = "PanzerI";
    static inline const std::string widerstand_panzerII = "PanzerII";
    static inline const std::string widerstand_panzerIII = "PanzerIII";
    static inline const std::string widerstand_panzerIV = "PanzerIV";
    static inline const std::string widerstand_panther = "Panther";

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        static const std::vector<std::string> all = {
            alliance_cromwell,
            alliance_sherman,
            alliance_comet,
            alliance_pershing,
            alliance_firefly,
            soviet_t26,
            soviet_t37,
            soviet_t50,
            soviet_t34,
            soviet_t28,
            widerstand_panzerI,
            widerstand_panzerII,
            widerstand_panzerIII,
            widerstand_panzerIV,
            widerstand_panther,
        };
        return all;
    }
};

} // namespace cfg
