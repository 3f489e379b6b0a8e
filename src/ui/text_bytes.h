// Between the windows' text and the conversion's bytes. Paths go to the core
// in the file system's encoding; bytes from the core (form paths, failure
// descriptions) are shown as UTF-8 when they are, else one character a byte.
#pragma once

#include <QString>
#include <string>

namespace tarnwick {

QString DisplayText(const std::string& bytes);
std::string PathBytes(const QString& text);

// A text with CR LF line breaks as a widget shows it (LF breaks).
QString WithLineFeeds(const QString& text);

}  // namespace tarnwick
