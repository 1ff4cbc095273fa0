#include "bench/Figure.h"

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

std::map<std::string, Figure>& Figures::All() {
    static std::map<std::string, Figure> figures;
    return figures;
}

} // namespace kv::bench
