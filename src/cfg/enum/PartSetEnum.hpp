/*
 * Supplies the numbered part-set ids as shared constant strings, together with one list of them
 * that is built on the first call to values(). The slot classes that derive publicly add nothing,
 * so they all return this very list object. StickersEnum derives privately and copies the list
 * without its first element. A change to the texts or to their order here therefore reaches every
 * one of those slots at once.
 */
#pragma once

#include <string>
#include <vector>

namespace cfg {

// Part-set ids shared by every slot whose sets run from "set0" to "set30" ("set0" is the first
// set). Each slot's enumeration derives from it so that the texts exist once.
class PartSetEnum {
public:
    // Has to stay the first entry of values(): StickersEnum skips exactly one element at the
    // front, so an entry placed before this one would bring "set0" back among the stickers.
    static inline const std::string SET_0 = "set0";
    static inline const std::string SET_1 = "set1";
    static inline const std::string SET_2 = "set2";
    static inline const std::string SET_3 = "set3";
    static inline const std::string SET_4 = "set4";
    static inline const std::string SET_5 = "set5";
    static inline const std::string SET_6 = "set6";
    static inline const std::string SET_7 = "set7";
    static inline const std::string SET_8 = "set8";
    static inline const std::string SET_9 = "set9";
    static inline const std::string SET_10 = "set10";
    static inline const std::string SET_11 = "set11";
    static inline const std::string SET_12 = "set12";
    static inline const std::string SET_13 = "set13";
    static inline const std::string SET_14 = "set14";
    static inline const std::string SET_15 = "set15";
    static inline const std::string SET_16 = "set16";
    static inline const std::string SET_17 = "set17";
    static inline const std::string SET_18 = "set18";
    static inline const std::string SET_19 = "set19";
    static inline const std::string SET_20 = "set20";
    static inline const std::string SET_21 = "set21";
    static inline const std::string SET_22 = "set22";
    static inline const std::string SET_23 = "set23";
    static inline const std::string SET_24 = "set24";
    static inline const std::string SET_25 = "set25";
    static inline const std::string SET_26 = "set26";
    static inline const std::string SET_27 = "set27";
    static inline const std::string SET_28 = "set28";
    static inline const std::string SET_29 = "set29";
    static inline const std::string SET_30 = "set30";

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        // The list copies the strings and is written out by hand, so a new constant appears in it
        // only when it is added here too.
        static const std::vector<std::string> all = {
            SET_0,
            SET_1,
            SET_2,
            SET_3,
            SET_4,
            SET_5,
            SET_6,
            SET_7,
            SET_8,
            SET_9,
            SET_10,
            SET_11,
            SET_12,
            SET_13,
            SET_14,
            SET_15,
            SET_16,
            SET_17,
            SET_18,
            SET_19,
            SET_20,
            SET_21,
            SET_22,
            SET_23,
            SET_24,
            SET_25,
            SET_26,
            SET_27,
            SET_28,
            SET_29,
            SET_30,
        };
        // The position in the list equals the number in the id, so values()[7] is "set7". The
        // reference stays valid for the rest of the run.
        return all;
    }
};

} // namespace cfg
