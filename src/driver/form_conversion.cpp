// ConvertForm: reset, read, complete the buffers, append the run lines, ask
// before replacing a class file, write the class and the page.
#include "driver/form_conversion.h"

#include "driver/class_template.h"
#include "emit/emit_control.h"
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
#include "translate/control_arrays.h"

namespace tarnwick {

namespace {

void AddMenuBar(ConversionState& s) {
    if (s.menuCode.empty()) return;
    s.fieldDecls += "MenuBar topMenu = new MenuBar();\r\n";
    s.menuCode += "setMenuBar(topMenu);\r\n";
}

bool MayReplaceClassFile(ConversionState& s, const std::string& javaPath, const std::string& resolvedPath,
                         Platform& platform) {
    if (s.overwriteConfirmed || platform.files.RegularFileSize(resolvedPath) == 0) return true;
    std::string question = javaPath + " Exists \r\nDo you want to continue ? If you choose yes, all files will be overwritten";
    if (!platform.host.AskYesNo("File Exists", question)) return false;
    s.overwriteConfirmed = true;
    return true;
}

}  // namespace

void ReadForm(ConversionState& s, const std::string& formPath, const Display& display, const FileSystem& files) {
    s.display = &display;
    s.designScreenWidth = static_cast<float>(display.ScreenWidthTwips() / display.TwipsPerPixelX());
    s.designScreenHeight = static_cast<float>(display.ScreenHeightTwips() / display.TwipsPerPixelY());
    ResetFormState(s);

    std::string text = ReadTextBytes(files, formPath, "form file");
    if (s.codePage) text = DecodeToUtf8(text, s.codePage->page);
    s.quote = "\"";
    ForEachTextLine(text, [&](std::string_view line) { ParseFormLine(s, line); });
    if (!s.controlsFlushed) EmitControl(s);
    if (!s.formBlockEmitted) throw ConversionFailure("no form block in " + formPath);
    RequireFormName(s.formName);
    AddMenuBar(s);
    EmitControlArrays(s);
}

std::string FormPageText(const ConversionState& s) {
    const std::string& q = s.quote;
    return WithPageMark("<title>" + s.formTitle + "</title>\r\n" + "<hr>\r\n" + "<applet code=" + s.formName +
           ".class width=" + FormatWhole(s.formWidth) + " height=" + FormatWhole(s.formHeight) + ">\r\n" +
           "</applet>\r\n" + "<hr>\r\n" + "<a href=" + q + s.formName + ".java" + q + ">The source.</a>\r\n");
}

FormResult ConvertForm(ConversionState& s, const std::string& destinationFolder, const std::string& formPath,
                       const std::string& formFile, Platform& platform) {
    try {
        ReadForm(s, formFile, platform.display, platform.files);
        const std::string javaPath = destinationFolder + s.formName + ".java";
        const std::string q = "\"";
        const std::string classText =
            ClassFileText(s, platform.clock.GenerationDate(), platform.clock.GenerationTime());
        s.batchText += IsAscii(classText) ? "javac " : "javac -encoding UTF-8 ";
        s.batchText += destinationFolder + s.formName + ".java\r\n";
        s.compileScriptText += "javac -encoding UTF-8 " + s.formName + ".java\n";
        s.indexPageText += "<a href=" + q + s.formName + ".htm" + q + ">" + s.formName + " </a><br>\r\n";

        FileSystem& files = platform.files;
        const std::string javaFile = ResolveOutputPath(files, destinationFolder, s.formName + ".java");
        if (!MayReplaceClassFile(s, javaPath, javaFile, platform)) return FormResult::Exit;
        files.WriteFileAtomically(javaFile, classText);
        files.WriteFileAtomically(ResolveOutputPath(files, destinationFolder, s.formName + ".htm"), FormPageText(s));
        platform.host.FormFinished(formPath, javaPath);
        return FormResult::Continue;
    } catch (const ConversionFailure& failure) {
        platform.host.ShowFailure(kFormFailureTitle, failure.what());
    } catch (const std::exception& failure) {
        platform.host.ShowFailure(kFormFailureTitle, std::string("conversion of ") + formPath +
                                                         " failed: " + failure.what());
    }
    platform.host.FormFinished(formPath, "");
    return FormResult::Failed;
}

}  // namespace tarnwick
