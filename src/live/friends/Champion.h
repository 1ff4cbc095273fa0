#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace kv {

class Image;
class Text;

// Whom a player lends to others: a hero, or else the knight of a gun.
struct Champion {
    static Champion Hero(int32_t heroId, int32_t level);
    static Champion Gun(int32_t weaponId, int32_t level);
    static Champion OwnHero(int32_t heroId); // at the level that the player has brought it to

    void ShowIn(Ref<Image> iconImage, Ref<Text> powerText, Ref<Text> nameText) const;

    Sprite icon;
    int32_t power = 0;
    std::string name;
};

// Destroys the rows of a list and forgets them.
void DiscardRows(std::vector<Ref<Node>>& rows);

} // namespace kv
