#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace kv {

class Text;

// One of a hero's two skills, put into words.
class HeroSkill {
public:
    static HeroSkill First(int heroId) { return {heroId, false}; }
    static HeroSkill Second(int heroId) { return {heroId, true}; }

    bool Exists() const { return Kind() > 0; }
    Sprite Icon() const;
    std::string Describe(int level) const;
    std::string DescribeWithGains(int level) const; // each value as "12(+3)"

    // Writes the description, and enables the text exactly when the skill exists.
    void ShowIn(Ref<Text> text, int level) const;

private:
    HeroSkill(int heroId, bool second) : heroId(heroId), second(second) {}

    int Kind() const;
    int TextId() const;

    int heroId;
    bool second;
};

} // namespace kv
