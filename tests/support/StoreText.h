#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// A store file as someone else may write it, without any space: `head` (entries of its own,
// "" for none, else ending in a comma), then entries "k0000000", "k0000001", ... holding
// `width` x's, the last one padded so that the text is exactly `bytes` long.
std::string storeTextOf(std::size_t bytes, std::size_t width, const std::string& head = "");

}  // namespace testsupport
