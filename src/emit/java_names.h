// The names that Java or the generated class itself already takes, and the
// rule that moves a control or form of such a name aside: its bare name in
// the Java code gets "_" appended. Names joined with more text (Label1_2,
// Image1_size, Timer1_run, a handler's name) and file names keep the VB name.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// "_" when a control named controlName cannot be a member of the generated
// class under that name (a reserved word or literal, a name the class
// declares where it refers to its members, a class named in expression
// position), else empty.
std::string_view MemberNameSuffix(std::string_view controlName);

// The control's name as a member of the generated class.
std::string MemberName(std::string_view controlName);

// Appends the member name of the leading name of text (text without its
// blanks, up to the first "[" when it has one), keeping the rest of text,
// blanks and index included: "    new " becomes "    new_ ", "new[2]" "new_[2]".
void AppendMemberNameIn(std::string& out, std::string_view text);

// The name of the generated class (and of its files) for a form named
// formName: "_" appended when Java reserves the word or when the generated
// code names a class of that name.
std::string ClassName(std::string_view formName);

}  // namespace tarnwick
