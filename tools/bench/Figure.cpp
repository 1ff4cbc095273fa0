/*
 * Keeps the table of figures that can be measured, and adds the script line that measures one of
 * them by name. Static Figures objects fill the table as the program starts, and Measure looks the
 * name up there while a script runs.
 */
#include "bench/Figure.h"

#include "engine/render/Renderer.h"

namespace kv::bench {
namespace {

void Measure(playtest::Session& session, playtest::Words& words) {
    const Figure& figure = Figures::All().at(words.Text());
    fmt::print("{} {:.4g}\n", figure.name, figure.measure(session));
}

const playtest::Lines lines{{"measure FIGURE", "prints its name and value", Measure}};

} // namespace

Figures::Figures(std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures)
        All().emplace(figure.name, figure);
}

// Built on first use, because static tables in other files may register before this file's own
// statics exist.
std::map<std::string, Figure>& Figures::All() {
    static std::map<std::string, Figure> figures;
    return figures;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PlayAndDraw(playtest::Session& session, float seconds) {
    session.Frame(seconds);
    session.GetRenderer().DrawOffscreen();
}

std::string VeteranAccount(int wave) {
    constexpr int kFirstGun = 810001, kGuns = 22, kFirstHero = 50001, kHeroes = 14, kCannons = 6;
    // Nine of gun 10001 here and three of each of the 22 below make 9 + 22 * 3 = 75 knights.
    std::string line = fmt::format("account level=99 grade=6 gold=1000000 gem=1000 wave={} gun=10001:9", wave);
    for (int gun = 0; gun < kGuns; ++gun)
        line += fmt::format(" gun={}:3", kFirstGun + gun);
    for (int hero = 0; hero < kHeroes; ++hero)
        line += fmt::format(" hero={}", kFirstHero + hero);
    for (int slot = 0; slot < kCannons; ++slot)
        line += fmt::format(" cannon={}:5", slot);
    return line;
}

} // namespace kv::bench
