#pragma once

#include <string_view>

// The help window's texts, UTF-8. Their runs of spaces are part of the
// layout: each one fills the rest of its line, so the next part starts a line.
namespace content {

// Ours to give: the author and where technical questions go.
inline constexpr std::string_view kAuthorHandle = "firano";
inline constexpr std::string_view kSupportAddress = "firano.support@example.org";

extern const char* const kHelpHeading;      // ends in one space
extern const char* const kHelpInstructions; // four numbered steps
extern const char* const kHelpCredits;      // author, then the contact

} // namespace content
