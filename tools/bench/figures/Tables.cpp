/*
 * Times adding QvData to a node and reading its stage table; QvConfig goes on the node first,
 * outside the clock.
 */
#include "bench/Figure.h"
#include "data/QvConfig.h"
#include "data/QvData.h"

namespace kv::bench {
namespace {

double MillisecondsToLoadTables(playtest::Session&) {
    const Ref<Node> holder = Node::Create("tables");
    holder->Add<QvConfig>();
    return MillisecondsOf([&] { holder->Add<QvData>()->dataStageTable.Read(); });
}

const Figures figures{
    {"tables_ms", "loading every data table and building the stage records", MillisecondsToLoadTables},
};

} // namespace
} // namespace kv::bench
