// The fuzz oracle for generated Java: a class must be lexically well-formed
// (brackets nest outside comments and literals, every literal closes on its
// line, no Unicode escape), and each translated statement must end where it
// began, so that nothing from a form file reaches beyond its place.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// "" when the class text is lexically well-formed; otherwise what is wrong
// and on which line.
std::string JavaLexicalProblem(std::string_view classText);

// "" when every line that a statement translation wrote (blanks, a name,
// ".setText(", ".setLabel(" or ".addItem(") is that one call statement, then
// nothing or the opening of a translated Show; otherwise the line.
std::string TranslatedStatementProblem(std::string_view classText);

// The class text with every comment and literal blanked out: the code alone,
// for looking for a word that must not be code.
std::string CodeOnly(std::string_view classText);

}  // namespace tarnwick::fuzz
