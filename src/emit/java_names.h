// The names that Java or the generated class already takes, and the rule that
// moves a control or form of such a name aside: "_" appended to its bare name
// in the Java code, more while another control of the form has that name.
// Joined names (Label1_2, Image1_size, Timer1_run, handlers) keep the VB name,
// a joined member with one "_" more while another control has its name.
#pragma once

#include <string>
#include <string_view>

#include "reader/conversion_state.h"

namespace tarnwick {

// The suffix that makes name a member of the form's class: empty unless
// the name is taken (a reserved word or literal, a name the class declares
// where it refers to its members, a class named in expression position);
// for a taken name "_", and one "_" more while that would still give the
// name of another control of the form, so every control has a member of
// its own (`new` becomes "new__" when the form also has a control `new_`).
std::string_view MemberNameSuffix(const ConversionState& state, std::string_view name);

// The name as a member of the form's class: name and its suffix.
std::string MemberName(const ConversionState& state, std::string_view name);

// Whether member is the member of a control of the form read so far: of a
// row of the control table (arrays included) other than the form's own, or
// declared in fieldDecls (labels, frames, timers, pictures, the suffixed
// elements of arrays and the pictures' rectangles).
bool IsControlMember(const ConversionState& state, std::string_view member);

// Appends the member name of the leading name of text (text without its
// blanks, up to the first "[" when it has one), keeping the rest of text,
// blanks and index included: "    new " becomes "    new_ ", "new[2]" "new_[2]".
void AppendMemberNameIn(std::string& out, const ConversionState& state, std::string_view text);

// Notes the name of a control block as it is emitted, when it is a name
// that a taken name's member could become: a taken name followed by "_".
void NoteControlName(ConversionState& state, std::string_view name);

// Notes the VB name of a control that is no element named by its index,
// when a joined name could be it: a name, "_" and digits or "_size", and
// any "_" after.
void NoteNameLikeJoinedName(ConversionState& state, std::string_view name);

// The name joined from base and tail (Label1 and "_2", Image1 and "_size"),
// with one "_" more while that is the name of a control noted so, so a
// joined member never takes another control's member (a label array's
// element Label1_2 beside a label Label1_2 becomes Label1_2_).
std::string JoinedName(ConversionState& state, std::string_view base, std::string_view tail);

// Whether the reading just finished must be repeated with the names it noted
// known from the start: it was a first reading, and some control's name is a
// taken name followed by "_" (a member written before that control was read
// may have its name), or some control's name is shaped like a joined name
// and the reading wrote one. Every other form is read once, as it always was.
bool MustReadAgainWithControlNames(const ConversionState& state);

// The name of the generated class (and of its files) for a form named
// formName: "_" appended when Java reserves the word or when the generated
// code names a class of that name.
std::string ClassName(std::string_view formName);

}  // namespace tarnwick
