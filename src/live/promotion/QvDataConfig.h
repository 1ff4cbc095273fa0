#pragma once

#include "engine/Engine.h"
#include "framework/tables/XMLParserIf.h"

namespace kv {

class Texture;
struct Event_Info;

// The remote configuration of promotions and compensations. The game starts none of its sources, so every switch
// stays as it is here.
class QvDataConfig : public XMLParserIf {
public:
    // What customer support owes one player.
    struct CSItem {
        std::string id;
        int32_t seq = 0;
        int32_t gem_replace = 0;
        int32_t gem_add = 0;
        int64_t princess_exp = 0;
        int32_t princess_level = 0;
        int32_t wave = 0;
    };

    static Task<std::shared_ptr<Texture>> RequestImage(std::string address); // fails with an HttpError
    Routine LoadAppLinkImage();

    // Downloads the two documents and parses the first. Applying it is up to the caller.
    Routine Load();
    void CheckVersion(std::string_view local, std::string_view server);
    std::vector<Event_Info> ApplyEvent() const; // empties the server's event windows
    void ApplyAttendance() const;
    void ApplyDisplayKnight() const; // empties the server's display list
    void LogEventNodes() const;

    bool readDone = false;
    bool isActiveGame = true;
    std::string version;
    int32_t versionINT = 0;

    bool isActivePopup = false;
    std::string popupImageURL; // the language's name and ".jpg" are appended
    std::string eventTargetURL, eventFbTargetURL;

    bool isActiveCross = false;
    std::string crossImageURL, crossTargetURL, crossImageURL_IOS, crossTargetURL_IOS;
    std::shared_ptr<Texture> textureCross;

    bool isActiveMonthlyEvent = false;
    bool isActiveNewArrive01 = false;
    bool isActiveNewArrive02 = false;
    bool isActiveNewArrive03 = false;

    bool isActiveAppLink = false;
    std::string appLink, appLinkImageUrl;
    std::shared_ptr<Texture> textureAppLink;

    std::map<std::string, CSItem> dictionaryCS; // by games-services user id

private:
    std::vector<const XmlNode*> Nodes(std::string_view group, std::string_view name) const;
};

} // namespace kv
