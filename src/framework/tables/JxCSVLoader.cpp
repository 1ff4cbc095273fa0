/*
 * Reads comma-separated tables into memory and answers lookups by row id and column name. Load
 * takes the column names from the first line and turns every later line into a row of parsed
 * cells. The lookups meet in FindCell, which joins the id and the column index. A missing cell
 * gives -1 for numbers and no value for text, so callers need not check for it beforehand.
 */
#include "framework/tables/JxCSVLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"

#include <regex>
#include <utility>

namespace kv {
namespace {

// A comma outside double quotes. Only the header honours quotes: in a row, every comma ends a cell.
constexpr const char* SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*[^"]*$))re";
constexpr std::string_view LINE_SPLIT_RE = "\r\n"; // each of these ends a line by itself
constexpr std::string_view TRIM_CHARS = "\"";

// Keeps empty pieces, so column positions hold: "a,,b" gives "a", "" and "b". Even an empty text
// gives one piece, which is why Load may take the first line unchecked. The pieces are views into
// the text, which must outlive them.
std::vector<std::string_view> SplitAtAnyOf(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t end = 0; (end = text.find_first_of(separators, start)) != std::string_view::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Strips the quotes at both ends and removes every backslash, while quotes inside the text stay.
// For a quoted ab, first is 1 and the last kept position is 2, so 2 + 1 - 1 = 2 characters remain.
// A cell of nothing but quotes becomes empty.
std::string Clean(std::string_view cell) {
    const size_t first = cell.find_first_not_of(TRIM_CHARS);
    if (first == std::string_view::npos)
        return {};
    std::string text(cell.substr(first, cell.find_last_not_of(TRIM_CHARS) + 1 - first));
    std::erase(text, '\\');
    return text;
}

} // namespace

// Parses once at load time, so that lookups merely copy a field. A whole number fills all four
// numeric fields; a fraction such as 1.5 sets just the two floating-point ones. Text that is no
// number leaves them all at their initial values.
JxCSVLoader::ParseValue::ParseValue(std::string_view cell) : strValue(Clean(cell)) {
    if (const std::optional<int64_t> whole = ParseInt64(strValue)) {
        lValue = *whole;
        // A number too large for 32 bits is not cut down: 3000000000 gives 0 here, while lValue
        // still holds it in full.
        iValue = std::in_range<int32_t>(lValue) ? int32_t(lValue) : 0;
        fValue = float(lValue);
        dValue = double(lValue);
    } else if (const std::optional<double> real = ParseDouble(strValue)) {
        dValue = *real;
        fValue = ParseFloat(strValue).value_or(0);
    }
}

void JxCSVLoader::Load(std::string_view path, int32_t keyColumn, bool addMode) {
    const std::string file = std::string(path) + ".csv";
    // A table that does not exist is skipped without a message.
    if (!Resources::Exists(file))
        return;
    const std::string text = Resources::Text(file);
    const std::vector<std::string_view> lines = SplitAtAnyOf(text, LINE_SPLIT_RE);
    // Add mode appends rows under the columns of an earlier load, so the added file must have the
    // same column order. Its first line is skipped all the same, as the loop starts at 1.
    if (!addMode)
        ReadHeader(path, lines.front());
    for (size_t i = 1; i < lines.size(); ++i)
        ReadRow(path, lines[i], i, size_t(keyColumn));
}

void JxCSVLoader::ReadHeader(std::string_view path, std::string_view line) {
    static const std::regex separator(SPLIT_RE);
    // The -1 asks for the pieces between the matches, which here are the column names.
    std::cregex_token_iterator piece(line.data(), line.data() + line.size(), separator, -1);
    for (int32_t column = 0; piece != std::cregex_token_iterator(); ++piece, ++column) {
        // A blank name still uses up a number, so "id,,hp" puts hp at 2, in line with the cells of
        // the rows. When a name is repeated, the first column keeps it.
        if (piece->length() > 0 && !dicColumn.emplace(piece->str(), column).second)
            Log::Error("Table Load Error\n File = {} \n Colume = {} \n '{}' is repeated", path, column, piece->str());
    }
}

void JxCSVLoader::ReadRow(std::string_view path, std::string_view line, size_t lineIndex, size_t keyColumn) {
    const auto report = [&](std::string_view cause) {
        Log::Error("Table Add Error\n File = {} \n Line = {} \n {}", path, lineIndex, cause);
    };
    // Drops the empty pieces that a line end of two characters leaves between the rows.
    if (line.empty())
        return;
    const std::vector<std::string_view> cells = SplitAtAnyOf(line, ",");
    // A negative key column, cast to size_t by Load, is also caught here.
    if (keyColumn >= cells.size()) {
        report("the line has no key cell");
        return;
    }
    const std::optional<int32_t> id = ParseInt(cells[keyColumn]);
    // A line whose key is not a number is passed over silently, unlike a line with no key cell.
    if (!id)
        return;
    listKeys.push_back(*id);
    // The first row with an id wins and a repeat is reported. The cells are turned into ParseValue
    // objects with text of their own, so they outlast the file's text.
    if (!dicValues.try_emplace(*id, cells.begin(), cells.end()).second)
        report(fmt::format("id {} is repeated", *id));
}

const JxCSVLoader::ParseValue* JxCSVLoader::FindCell(int32_t id, std::string_view column) const {
    const auto row = dicValues.find(id);
    const int32_t index = GetColumnIndex(column);
    // Rows may be shorter than the header, so the index is checked against this row's own length.
    // Unknown ids and unknown columns give null as well.
    if (row == dicValues.end() || index < 0 || size_t(index) >= row->second.size())
        return nullptr;
    return &row->second[size_t(index)];
}

int32_t JxCSVLoader::GetDataInt(int32_t id, std::string_view column) const {
    const ParseValue* cell = FindCell(id, column);
    // The -1 stands for a missing cell, and a cell that really holds -1 looks the same to the
    // caller. The other numeric lookups follow this rule too.
    return cell ? cell->iValue : -1;
}

int64_t JxCSVLoader::GetDataLong(int32_t id, std::string_view column) const {
    const ParseValue* cell = FindCell(id, column);
    return cell ? cell->lValue : -1;
}

float JxCSVLoader::GetDataFloat(int32_t id, std::string_view column) const {
    const ParseValue* cell = FindCell(id, column);
    return cell ? cell->fValue : -1;
}

double JxCSVLoader::GetDataDouble(int32_t id, std::string_view column) const {
    const ParseValue* cell = FindCell(id, column);
    return cell ? cell->dValue : -1;
}

std::optional<std::string> JxCSVLoader::GetDataStr(int32_t id, std::string_view column) const {
    const ParseValue* cell = FindCell(id, column);
    // Keeps a missing cell apart from an empty one; TextOrEmpty gives up that difference.
    return cell ? std::optional(cell->strValue) : std::nullopt;
}

std::string JxCSVLoader::TextOrEmpty(int32_t id, std::string_view column) const {
    return GetDataStr(id, column).value_or("");
}

int32_t JxCSVLoader::GetColumnIndex(std::string_view column) const {
    const auto found = dicColumn.find(column);
    return found == dicColumn.end() ? -1 : found->second;
}

} // namespace kv
