// One form's conversion in two halves: prepared on any thread (reset, read,
// complete the buffers, class and page texts to temporary files), committed
// on the run's (the run lines, the question, the files put in place).
#include "driver/form_conversion.h"

#include "driver/class_template.h"
#include "driver/run_code_page.h"
#include "emit/emit_control.h"
#include "emit/java_names.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "reader/conversion_failure.h"
#include "reader/form_line_reader.h"
#include "reader/names.h"
#include "reader/numbers.h"
#include "reader/property_interpretation.h"
#include "text/decoding.h"
#include "reader/text.h"
#include "translate/control_arrays.h"

#include <memory>

namespace tarnwick {

namespace {

// Works on the finished menu code, so that setMenuBar comes after the statements already there.
// ConvertFormText therefore calls it once, after the last reading, and a form without menu code
// gets no topMenu field.
void AddMenuBar(ConversionState& s) {
    if (s.menuCode.empty()) return;
    s.fieldDecls += "MenuBar topMenu = new MenuBar();\r\n";
    s.menuCode += "setMenuBar(topMenu);\r\n";
}

// A yes is kept in the run's state, so later forms are replaced without a question. A class file
// of size 0 is replaced without asking, as it has no content to lose. The question shows javaPath,
// while the size is looked up under resolvedPath.
bool MayReplaceClassFile(ConversionState& run, const std::string& javaPath, const std::string& resolvedPath,
                         Platform& platform) {
    if (run.overwriteConfirmed || platform.files.RegularFileSize(resolvedPath) == 0) return true;
    std::string question = javaPath + " Exists \r\nDo you want to continue ? If you choose yes, all files will be overwritten";
    if (!platform.host.AskYesNo("File Exists", question)) return false;
    run.overwriteConfirmed = true;
    return true;
}

// The class file first, then the page, as a direct write would: a failure
// of the class file leaves the page unwritten.
void WriteTemporaries(PreparedForm& form, const ConversionState& s, const Clock& clock, FileSystem& files) {
    const std::string classText = ClassFileText(s, clock.GenerationDate(), clock.GenerationTime());
    // Set before the writing starts, because CommitForm picks the javac options from it even when
    // the writing failed.
    form.classIsAscii = IsAscii(classText);
    try {
        // A failure at the page leaves javaTemporary held: CommitForm then still puts the class
        // file in place and reports writeFailure afterwards.
        form.javaTemporary = files.WriteTemporaryFile(form.javaFile, classText);
        form.pageTemporary = files.WriteTemporaryFile(form.pageFile, FormPageText(s));
    } catch (const ConversionFailure& failure) {
        form.writeFailure = failure.what();
    }
}

// Puts one prepared file in place; its failure is the form's.
void PutInPlace(TemporaryFile& temporary, const std::string& path, FileSystem& files) {
    if (temporary.Held()) files.ReplaceWithTemporaryFile(temporary, path);
}

void ReadLines(ConversionState& s, std::string_view text, const std::string& formPath) {
    ForEachTextLine(text, [&](std::string_view line) { ParseFormLine(s, line); });
    if (!s.controlsFlushed) EmitControl(s);
    if (!s.formBlockEmitted) throw ConversionFailure("no form block in " + formPath);
}

// Turns the screen size into pixels: 15,360 twips at 15 twips a pixel give 1024. The state keeps a
// pointer to the display, which must live as long as the state uses it. ConvertFormText may reset
// the state again without setting these fields anew, so ResetFormState has to leave them alone.
void StartForm(ConversionState& s, const Display& display) {
    s.display = &display;
    s.designScreenWidth = static_cast<float>(display.ScreenWidthTwips() / display.TwipsPerPixelX());
    s.designScreenHeight = static_cast<float>(display.ScreenHeightTwips() / display.TwipsPerPixelY());
    ResetFormState(s);
}

// The form's lines read into the state's buffers, from its text as the
// state's code page makes it.
void ConvertFormText(ConversionState& s, const std::string& formPath, std::string text) {
    if (s.codePage) text = DecodeToUtf8(text, s.codePage->page);
    s.quote = "\"";
    ReadLines(s, text, formPath);
    // A control named like a taken name's member can follow the taken name's
    // members: the form is read once more, all such names known from the start.
    if (MustReadAgainWithControlNames(s)) {
        // The lists are moved out before the reset and put back after it, so the second reading
        // starts afresh but with the names known. The test is not repeated, so there is no third
        // reading.
        std::vector<std::string> names = std::move(s.controlNamesAfterTakenNames);
        std::vector<std::string> joinedLike = std::move(s.controlNamesLikeJoinedNames);
        ResetFormState(s);
        s.controlNamesAfterTakenNames = std::move(names);
        s.controlNamesLikeJoinedNames = std::move(joinedLike);
        s.controlNamesKnown = true;
        ReadLines(s, text, formPath);
    }
    // The name is known only after the reading, and PrepareForm builds the output paths from it,
    // so it is checked before this function returns.
    RequireFormName(s.formName);
    AddMenuBar(s);
    EmitControlArrays(s);
}

}  // namespace

// Decodes with the code page the caller left in the state, if there is one; unlike PrepareForm it
// does not look for one itself. A ConversionFailure passes through to the caller.
void ReadForm(ConversionState& s, const std::string& formPath, const Display& display, const FileSystem& files) {
    StartForm(s, display);
    ConvertFormText(s, formPath, ReadTextBytes(files, formPath, "form file"));
}

namespace {

// The caption as page text: markup in it is shown, never obeyed.
std::string PageText(const std::string& text) {
    std::string out;
    // One pass over the characters, so the ampersand of a replacement just written is not replaced
    // again. The bytes of UTF-8 sequences beyond ASCII match none of the three and pass unchanged.
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

std::string FormPageText(const ConversionState& s) {
    const std::string& q = s.quote;
    return WithPageMark("<title>" + PageText(s.formTitle) + "</title>\r\n" + "<hr>\r\n" + "<applet code=" + s.formName +
           ".class width=" + FormatWhole(s.formWidth) + " height=" + FormatWhole(s.formHeight) + ">\r\n" +
           "</applet>\r\n" + "<hr>\r\n" + "<a href=" + q + s.formName + ".java" + q + ">The source.</a>\r\n");
}

// Only reads the run's state and works in one of its own, which lets several threads prepare forms
// at once. Exceptions caught here become text in the result, for CommitForm to show when the
// form's turn comes.
PreparedForm PrepareForm(const ConversionState& run, RunCodePage& codePage, const std::string& outputFolder,
                         const std::string& formPath, const std::string& formFile, const Display& display,
                         const Clock& clock, FileSystem& files) {
    PreparedForm form;
    try {
        auto s = std::make_unique<ConversionState>();
        s->optApplet = run.optApplet;
        s->optTranslateCode = run.optTranslateCode;
        s->optEmbedVbCode = run.optEmbedVbCode;
        StartForm(*s, display);
        std::string text = ReadTextBytes(files, formFile, "form file");
        // ASCII reads the same in every code page.
        if (!IsAscii(text)) s->codePage = codePage.ForTextBeyondAscii();
        ConvertFormText(*s, formFile, std::move(text));
        form.formName = s->formName;
        form.javaFile = outputFolder + s->formName + ".java";
        form.pageFile = outputFolder + s->formName + ".htm";
        WriteTemporaries(form, *s, clock, files);
    } catch (const ConversionFailure& failure) {
        form.failure = failure.what();
    } catch (const std::exception& failure) {
        form.failure = std::string("conversion of ") + formPath + " failed: " + failure.what();
    }
    return form;
}

// The host hears FormFinished with the class file's path on success, with an empty path on
// failure, and not at all on Exit.
FormResult CommitForm(ConversionState& run, const std::string& destinationFolder, const std::string& formPath,
                      PreparedForm& form, Platform& platform) {
    run.formName = form.formName;
    if (!form.failure.empty()) {
        platform.host.ShowFailure(kFormFailureTitle, form.failure);
        platform.host.FormFinished(formPath, "");
        return FormResult::Failed;
    }
    const std::string& name = form.formName;
    const std::string q = "\"";
    const std::string javaPath = destinationFolder + name + ".java";
    // Reached only by a form prepared without failure. The batch line asks for UTF-8 only when the
    // class text goes beyond ASCII; the shell script's line asks for it in either case.
    AppendAll(run.batchText, form.classIsAscii ? "javac " : "javac -encoding UTF-8 ", javaPath, "\r\n");
    AppendAll(run.compileScriptText, "javac -encoding UTF-8 ", name, ".java\n");
    AppendAll(run.indexPageText, "<a href=", q, name, ".htm", q, ">", name, " </a><br>\r\n");
    try {
        // Put where no file is yet, the class file needs no question.
        const bool placed = !run.overwriteConfirmed && form.javaTemporary.Held() &&
                            platform.files.PlaceTemporaryFileIfFree(form.javaTemporary, form.javaFile);
        // Once the user has said yes, placing is not tried and this test passes at once, so the
        // class file is simply replaced below.
        if (!placed && !MayReplaceClassFile(run, javaPath, form.javaFile, platform)) {
            DiscardForm(form, platform.files);
            return FormResult::Exit;
        }
        PutInPlace(form.javaTemporary, form.javaFile, platform.files);
        if (!form.pageTemporary.Held() && !form.writeFailure.empty()) throw ConversionFailure(form.writeFailure);
        PutInPlace(form.pageTemporary, form.pageFile, platform.files);
        platform.host.FormFinished(formPath, javaPath);
        return FormResult::Continue;
    } catch (const ConversionFailure& failure) {
        DiscardForm(form, platform.files);
        platform.host.ShowFailure(kFormFailureTitle, failure.what());
    } catch (const std::exception& failure) {
        DiscardForm(form, platform.files);
        platform.host.ShowFailure(kFormFailureTitle, std::string("writing the files of ") + formPath +
                                                         " failed: " + failure.what());
    }
    platform.host.FormFinished(formPath, "");
    return FormResult::Failed;
}

// Also called for forms that were prepared but never had their turn because the run stopped.
// Either temporary may never have been written.
void DiscardForm(PreparedForm& form, FileSystem& files) {
    files.DiscardTemporaryFile(form.javaTemporary);
    files.DiscardTemporaryFile(form.pageTemporary);
}

}  // namespace tarnwick
