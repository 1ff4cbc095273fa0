/*
 * Describes the XML export as plain records and turns a record into a document. Each record names
 * its element and hands its members to a visitor, and the Fill overloads call one another until
 * they reach numbers and strings. The overload is chosen by the member's type at compile time, so
 * a member of a new kind needs a Fill that accepts it.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "engine/text/Xml.h"

namespace kv {

// Exports the player's record as an XML file of the profile. The game does not call it.
class QvGameSaveXML {
public:
    // A record names its element, and lists its members for `SerializeObject`.
    struct DATA_UNIT {
        // Names the root when this record is serialized by itself, and each entry when it stands
        // in a list.
        static constexpr const char* kElement = "DATA_UNIT";
        // The order of the visits is the order of the elements in the file. A member left out here
        // is not exported, and no error tells of it.
        void Members(auto visit) const {
            visit("TABLE_ID", TABLE_ID);
            visit("LEVEL", LEVEL);
        }

        int32_t TABLE_ID = 0;
        int32_t LEVEL = 0;
    };

    struct DATA_CANNON_BALL {
        static constexpr const char* kElement = "DATA_CANNON_BALL";
        void Members(auto visit) const { visit("LEVEL", LEVEL); }

        int32_t LEVEL = 0;
    };

    struct DATA_CANNON {
        static constexpr const char* kElement = "DATA_CANNON";
        void Members(auto visit) const {
            visit("SLOT", SLOT);
            visit("listCannonball", listCannonball);
        }

        int32_t SLOT = 0;
        std::vector<DATA_CANNON_BALL> listCannonball;
    };

    // The root of the export. Save starts from these zeros and empty lists and fills in what the
    // inventory has.
    struct DATA {
        static constexpr const char* kElement = "DATA";
        void Members(auto visit) const {
            visit("LEVEL", LEVEL);
            visit("EXP", EXP);
            visit("HAVE_GEM", HAVE_GEM);
            visit("HAVE_GOLD", HAVE_GOLD);
            visit("RECENT_WAVE", RECENT_WAVE);
            visit("RECENT_CHALLENGE1", RECENT_CHALLENGE1);
            visit("RECENT_CHALLENGE2", RECENT_CHALLENGE2);
            visit("RECENT_CHALLENGE3", RECENT_CHALLENGE3);
            visit("RECENT_CHALLENGE4", RECENT_CHALLENGE4);
            visit("RECENT_CHALLENGE5", RECENT_CHALLENGE5);
            // A list gets an element of its own name that wraps its entries, and gets it even when
            // empty.
            visit("listUnit", listUnit);
            visit("listUnitReserve", listUnitReserve);
            visit("listUnitExclude", listUnitExclude);
            visit("listCannon", listCannon);
        }

        int64_t LEVEL = 0;
        int64_t EXP = 0;
        int32_t HAVE_GEM = 0;
        int64_t HAVE_GOLD = 0;
        int32_t RECENT_WAVE = 0;
        int32_t RECENT_CHALLENGE1 = 0;
        int32_t RECENT_CHALLENGE2 = 0;
        int32_t RECENT_CHALLENGE3 = 0;
        int32_t RECENT_CHALLENGE4 = 0;
        int32_t RECENT_CHALLENGE5 = 0;
        std::vector<DATA_UNIT> listUnit;
        std::vector<DATA_UNIT> listUnitReserve;
        std::vector<std::string> listUnitExclude;
        std::vector<DATA_CANNON> listCannon;
    };

    // Only Clear uses this key; the export itself goes to kFileName.
    static constexpr std::string_view saveKey = "__QZTX_SG";
    static constexpr std::string_view kFileName = "save_game_xml.xml";

    static void Save();
    static void SaveToXMLFile(std::string_view inXmlData);
    static void Clear();

    // The export goes one way, and no further than the file.
    static void Load() {}
    static Routine Upload();

    static std::u16string Utf8ToUtf16(std::string_view utf8String);

    // Takes a record with kElement and Members; a bare list or number has no name for the root.
    template <class Record>
    static std::string SerializeObject(const Record& toSerialize) {
        XmlNode root(Record::kElement);
        Fill(root, toSerialize);
        return root.ToDocument();
    }

private:
    // The int32_t members widen to int64_t, so one overload serves all numbers.
    static void Fill(XmlNode& element, int64_t number) { element.AddText(std::to_string(number)); }

    // Strings have no kElement, so they need this overload; it is preferred to the template for
    // lists because it is not a template.
    static void Fill(XmlNode& element, const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            element.AddElement("string").AddText(text);
    }

    template <class Record>
    static void Fill(XmlNode& element, const std::vector<Record>& records) {
        // Two units in listUnit become two DATA_UNIT elements inside it.
        for (const Record& record : records)
            Fill(element.AddElement(Record::kElement), record);
    }

    // The constraint keeps numbers out. Without it an int32_t would match this template better
    // than the int64_t overload, and the call to Members would not compile.
    template <class Record>
        requires requires { Record::kElement; }
    static void Fill(XmlNode& element, const Record& record) {
        // A cannon with slot 2 and one ball of level 5 gives a SLOT element with the text 2, then
        // a listCannonball element holding a DATA_CANNON_BALL, whose LEVEL has the text 5.
        record.Members([&](const char* name, const auto& member) { Fill(element.AddElement(name), member); });
    }
};

} // namespace kv
