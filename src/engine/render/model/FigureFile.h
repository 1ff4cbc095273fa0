#pragma once

#include "engine/render/model/Figure.h"

// How content/models files describe figures: shapes, their colours and finishes, groups, copies and parts.
namespace kv::FigureFile {

// Reads `model`'s file, with the files that it includes, in one of its skins. Throws a DataError for a missing or
// faulty file and for a skin that it does not have.
Figure Read(const std::string& model, const std::string& skin);

} // namespace kv::FigureFile
