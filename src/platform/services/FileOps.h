#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Replaces `file` with `bytes` so that a crash leaves the old or the new file, never a torn one:
// a temporary file created afresh beside it (exclusively, under a unique name, never through a
// link), written, synced and renamed over `file`, then the folder synced. Something that is not
// a regular file in `file`'s place is never replaced. The reason when anything refused; the
// temporary file is gone either way.
std::optional<std::string> replaceFileSynced(const std::filesystem::path& file, std::string_view bytes);

// What reading a file found.
struct FileRead {
    enum class Kind { Read, Missing, NotRegular, TooLarge, Failed };
    Kind kind = Kind::Missing;
    std::string bytes;  // the content, when read
    std::string why;    // what went wrong, in words
};
// Reads a regular file of at most `cap` bytes. Anything else in its place (a folder, a FIFO, a
// device) is not opened for reading, so it can neither hang nor flood the reader.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t cap);

// Moves `file` to the first free name `file` + infix + n (n = 1, 2, ...), never replacing an
// existing file. Returns the new name, or nothing when the move failed.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, const std::string& infix);
// The same, but `file` stays where it is: the new name is a second link to it, so a later
// replacement of `file` leaves this one as it was.
std::optional<std::filesystem::path> keepCopyAside(const std::filesystem::path& file, const std::string& infix);

}  // namespace plat
