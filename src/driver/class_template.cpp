// The generated class, written top to bottom: header, imports, declaration,
// members, addPosition, inImage, the set-up method, title constructor and
// show(), painting, handlers and action, threads, mouseUp, handleEvent, main.
#include "driver/class_template.h"

#include <string_view>

#include "emit/java_text.h"
#include "reader/numbers.h"

namespace tarnwick {

namespace {

// Builds the file line by line; every line ends with CR LF.
class ClassText {
public:
    void Reserve(std::size_t size) { out_.reserve(size); }
    // Text goes in as it stands, so a buffer that already ends in CR LF is followed by a blank
    // line; so is an empty one passed through Buffer.
    void Line(std::string_view text = {}) {
        out_ += text;
        out_ += "\r\n";
    }
    void Buffer(const std::string& buffer) { Line(buffer); }
    void BufferIfNotEmpty(const std::string& buffer) {
        if (!buffer.empty()) Line(buffer);
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Keeps the tests for optional parts in one place, so that functions writing related parts decide
// alike. Each answer is worked out from the buffers when asked: the state must be complete by then
// and must outlive this object, which holds only a reference.
struct Variant {
    const ConversionState& s;
    bool applet() const { return s.optApplet; }
    // Decides three parts that need each other: the double buffer fields, their set-up and the
    // paint methods. With differing tests the generated class could use gBuf without declaring it.
    bool paints() const { return !s.imageCode.empty() || !s.shapeCode.empty(); }
    bool threads() const { return !s.runBody.empty(); }
    std::string implementsClause() const { return threads() ? " implements Runnable" : ""; }
};

void WriteHeader(ClassText& t, const ConversionState& s, const std::string& date, const std::string& time) {
    t.Line("//    " + s.formName + " generated " + date + " " + time);
    t.Line("//");
    t.Line("//    TARNWICK ");
    t.Line("//    Fenmoor Software");
    t.Line(std::string("//    ") + kMakerWebAddress);
    t.Line("//");
    t.Line("//");
    t.Line("//    This software is provided  'as is' and there are no guarantees or warranties");
    t.Line();
    t.Line("import java.awt.*;");
    t.Line("import java.util.*;");
    t.Line("import java.applet.Applet;");
    t.Line("import java.net.*;");
    // java.awt and java.util both have a List, so with the two wildcard imports alone the bare
    // name would be ambiguous. The single-type import takes precedence over them.
    t.Line("import java.awt.List;");
    t.Line();
}

void WriteDeclarationAndMembers(ClassText& t, const Variant& v) {
    const ConversionState& s = v.s;
    if (v.applet()) {
        t.Line("public class " + s.formName + " extends Applet" + v.implementsClause() + " {");
    } else {
        t.Line("public class " + s.formName + " extends Frame " + v.implementsClause() + " {");
        t.Line("// To change the frame to a dialog remove the above line and uncomment the next 1");
        t.Line("// public class " + s.formName + " extends Dialog " + v.implementsClause() + " {");
    }
    t.Line("  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons");
    t.Buffer(s.fieldDecls);
    t.Buffer(s.arrayDecls);
    t.Line("  float d_x;");
    t.Line("  float d_y;");
    if (v.paints()) {
        t.Line("  private boolean doubleBuffer=true;  ");
        t.Line("  private Image buf;                  ");
        t.Line("  private Graphics gBuf;              ");
        t.Line();
    }
}

// The generated addPosition scales design pixels to the screen the class runs on. With d_x at 1.6,
// x 100 becomes 160 and width 33 becomes 52, as the int cast drops the fraction of 52.8.
void WritePlacingMethods(ClassText& t, const Variant& v) {
    t.Line("  protected void addPosition( Component c,");
    t.Line("    int x,");
    t.Line("    int y, ");
    t.Line("    int width,");
    t.Line("    int height ){");
    t.Line("    add(c);");
    t.Line("    x= (int)(x * d_x);");
    t.Line("    y= (int)(y * d_y);");
    t.Line("    width =  (int)(width  * d_x);");
    t.Line("    height = (int)(height * d_y);");
    if (v.applet()) {
        t.Line("    c.reshape(x,y, width, height);");
    } else {
        // A frame's coordinates start under its border and title bar, so the insets are added.
        // They are screen pixels already and stay outside the scaling: top inset 50, y 20 and d_y
        // 2 give 50 + 40 = 90.
        t.Line("    c.reshape(insets().left + x,insets().top + y, width, height);");
    }
    t.Line("  } //end addPosition");
    t.Line();
    if (v.s.imageCode.empty()) return;
    // The test is half open: with r.x 10 and width 20 it accepts x from 10 to 29, so two images
    // side by side do not both claim a point. Shapes alone do not bring this method in.
    t.Line("  protected boolean inImage( Rectangle r,");
    t.Line("    int x,");
    t.Line("    int y){");
    t.Line("    if (");
    t.Line("      x >= r.x   &&");
    t.Line("      x <  r.x +r.width &&");
    t.Line("      y >= r.y   &&");
    t.Line("      y <   r.y +r.height");
    t.Line("    )");
    t.Line("    return true;");
    t.Line("    return false;");
    t.Line("  } //end inImage");
    t.Line();
}

// Used for the frame only. The applet writes the two array buffers later, after its image buffer,
// and leaves out menuCode: setMenuBar belongs to Frame, and an Applet has no such method.
void WriteArraysAndMenuBar(ClassText& t, const ConversionState& s) {
    t.BufferIfNotEmpty(s.arrayAllocs);
    t.BufferIfNotEmpty(s.arrayElementInits);
    t.BufferIfNotEmpty(s.menuCode);
}

void WriteSetupMethod(ClassText& t, const Variant& v) {
    const ConversionState& s = v.s;
    if (v.applet()) {
        t.Line("  public void init() {");
    } else {
        t.Line("  public  " + s.formName + "() {");
        t.Line("//  for a dialog remove the above line and uncomment the next 2 ");
        t.Line("//  public  " + s.formName + "(Frame parent, String title, boolean modal) {");
        t.Line("//    super(parent,title,modal);  ");
    }
    t.Line("    setLayout(null);");
    // Creates the native peer early. Without it createImage() returns null, which would make the
    // getGraphics() call further down fail, and insets() does not know the real borders.
    t.Line("    addNotify();");
    t.Line("    setFont(new Font (" + s.quote + "Dialog" + s.quote + ", Font.PLAIN, 8));");
    t.Line("    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();");
    // The cast comes before the division, so it is done in float: a width of 1024 against a design
    // width of 640 gives 1.6, where two ints would give 1.
    t.Line("    d_x = (float)(d.width) / " + FormatSingle(s.designScreenWidth) + ";");
    t.Line("    d_y = (float)(d.height)/ " + FormatSingle(s.designScreenHeight) + ";");
    // The application sets its menu bar before it sizes itself and places
    // its components, so that insets() already counts the menu bar.
    if (!v.applet()) WriteArraysAndMenuBar(t, s);
    t.BufferIfNotEmpty(s.formSetupCode);
    if (v.paints()) {
        t.Line("      if (doubleBuffer){");
        t.Line("          Dimension dd = size();");
        t.Line("          buf = createImage(dd.width, dd.height);");
        t.Line("          gBuf = buf.getGraphics();");
        t.Line("      } // end if doubleBuffer");
    }
    if (v.applet()) {
        t.BufferIfNotEmpty(s.arrayAllocs);
        t.BufferIfNotEmpty(s.arrayElementInits);
    }
    // addPosition multiplies by d_x and d_y, so code that calls it cannot come before they are
    // set: as fields they start at 0 and would give a component no size.
    t.BufferIfNotEmpty(s.layoutCode);
    t.BufferIfNotEmpty(s.fontCode);
    t.BufferIfNotEmpty(s.foreColorCode);
    t.BufferIfNotEmpty(s.backColorCode);
    if (!s.formLoadProcedure.empty()) t.Line("    " + s.formLoadProcedure + "();  // VB Form load Function");
    t.Line("  } // end init");
    t.Line();
}

// this() runs the whole set-up before the title is set. The constructor is exactly four generated
// lines, the number that the generated comment above it tells the user to remove.
void WriteTitleConstructorAndShow(ClassText& t, const Variant& v) {
    if (v.applet()) return;
    t.Line("// To change the frame to a dialog remove the next 4 lines of code");
    t.Line("  public  " + v.s.formName + "(String title) {");
    t.Line("     this();");
    t.Line("     setTitle(title);");
    t.Line("  } ");
    t.Line("  public synchronized void show() {");
    t.Line(v.s.formMoveCode);
    t.Line("   super.show();");
    t.Line("  } ");
}

// paint() draws into buf through gBuf and copies the result to the screen in one step.
// paintApplet() fills the background first, so nothing of an earlier painting stays in the buffer.
// Images follow shapes and so lie on top.
void WritePainting(ClassText& t, const Variant& v) {
    if (!v.paints()) return;
    t.Line("  public void paintApplet(Graphics g) { ");
    t.Line("    Dimension d = size();");
    t.Line("    g.setColor(getBackground());");
    t.Line("    g.fillRect(0, 0, d.width, d.height);");
    t.Line("    g.setColor( new Color (0, 0, 0));");
    t.Buffer(v.s.shapeCode);
    t.Buffer(v.s.imageCode);
    t.Line("  } // end paintApplet");
    t.Line();
    t.Line("    public void paint(Graphics g){");
    t.Line("      if (doubleBuffer){");
    t.Line("          paintApplet(gBuf);");
    t.Line("          g.drawImage(buf, 0, 0, this);");
    t.Line("      }");
    t.Line("      else {");
    t.Line("          paintApplet(g);");
    t.Line("      }");
    t.Line("    } // end paint");
    t.Line();
    // The inherited update() clears the component before calling paint(), which shows as flicker;
    // the override goes straight to paint().
    t.Line("    public void update(Graphics g)");
    t.Line("    {");
    t.Line("      paint(g);");
    t.Line("    }");
}

// Returning true marks the event as handled in this event model and keeps it from the parent
// container, unless the body has returned something else before.
void WriteHandlersAndAction(ClassText& t, const Variant& v) {
    t.Line();
    t.Buffer(v.s.methodsCode);
    t.Line("  public boolean action(Event evt, Object arg )  {");
    t.Buffer(v.s.actionBody);
    t.Line("    return true;");
    t.Line("  } // end action");
}

// The run body alone decides: with it empty, start and stop bodies are left out too. A browser
// calls an applet's start() and stop() by itself, while a frame gets its start() from main.
void WriteThreadMethods(ClassText& t, const Variant& v) {
    if (!v.threads()) return;
    t.Line();
    t.Line("  public void run() {");
    t.Line("    Thread  Thread_current=  Thread.currentThread();");
    t.Line("    Thread_current.setPriority(Thread.MIN_PRIORITY);");
    t.Buffer(v.s.runBody);
    t.Line("  } // end run");
    t.Line();
    t.Line("  public void start() {");
    t.Buffer(v.s.startBody);
    t.Line("  } // end start");
    t.Line();
    t.Line("  public void stop() {");
    t.Buffer(v.s.stopBody);
    t.Line("  } // end stop");
}

void WriteMouseUp(ClassText& t, const Variant& v) {
    if (v.s.mouseUpBody.empty()) return;
    t.Line();
    t.Line("  public boolean mouseUp(Event evt, int x, int y) {");
    t.Buffer(v.s.mouseUpBody);
    t.Line("    return true;");
    t.Line("  } // end mouseUp");
}

void WriteHandleEvent(ClassText& t, const Variant& v) {
    t.Line();
    t.Line("   public boolean handleEvent(Event evt) { ");
    t.Line("     if (evt.id == Event.WINDOW_DESTROY ) {");
    t.Line("       this.hide();");
    // dispose() belongs to Window, which Applet does not extend, so the line would not compile
    // there.
    if (!v.applet()) t.Line("       this.dispose();");
    t.Line("       System.exit(0);");
    t.Line("       //  Remove System.exit(0); from all but the base window");
    t.Line("       return false;");
    t.Line("     };");
    // Placed before super.handleEvent(), so this code sees the event first. The super call has to
    // stay: it is what dispatches to action() and mouseUp().
    t.BufferIfNotEmpty(v.s.handleEventBody);
    t.Line("    return super.handleEvent(evt);");
    t.Line("  }  // end handle event");
    t.Line();
    t.Line();
}

// The title must arrive as escaped Java string text, since it is put between quotes as it is; a
// bare quote in it would end the literal.
void WriteMain(ClassText& t, const Variant& v, const std::string& title) {
    if (v.applet()) return;
    const ConversionState& s = v.s;
    const std::string& q = s.quote;
    t.Line("  public static void main(String args[]) {");
    t.Line("    " + s.formName + " f = new " + s.formName + "(" + q + title + q + ");");
    t.Line("    f.show();");
    if (v.threads()) t.Line("    f.start();");
    t.Line("// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines");
    t.Line("//    Frame  f = new Frame (" + q + "Dialog Test Frame" + q + ");");
    t.Line("//    f.resize(300,300);");
    t.Line("//    f.show();");
    t.Line("//    " + s.formName + " d = new " + s.formName + "(f, " + q + title + q + ",false);");
    t.Line("//    d.show();");
    t.Line("  } //end main");
}

}  // namespace

// Builds the whole text in memory and only reads the state, so menu bar and control arrays must
// already be in the buffers, as ConvertFormText leaves them. The closing brace written at the end
// matches the one opened by WriteDeclarationAndMembers.
std::string ClassFileText(const ConversionState& s, const std::string& generationDate,
                          const std::string& generationTime) {
    ClassText t;
    // The section buffers and about as much again of fixed text: the file
    // is built without growing its buffer more than once or twice.
    std::size_t buffered = 0;
    for (const std::string* buffer :
         {&s.fieldDecls, &s.arrayDecls, &s.formSetupCode, &s.arrayAllocs, &s.arrayElementInits, &s.layoutCode,
          &s.menuCode, &s.fontCode, &s.foreColorCode, &s.backColorCode, &s.shapeCode, &s.imageCode, &s.methodsCode,
          &s.actionBody, &s.runBody, &s.startBody, &s.stopBody, &s.mouseUpBody, &s.handleEventBody}) {
        buffered += buffer->size();
    }
    // With 80,000 characters buffered this reserves 80,000 + 10,000 + 8,192 = 98,192. A figure too
    // low costs a regrowth, not correctness.
    t.Reserve(buffered + buffered / 8 + 8192);
    Variant v{s};
    WriteHeader(t, s, generationDate, generationTime);
    WriteDeclarationAndMembers(t, v);
    WritePlacingMethods(t, v);
    WriteSetupMethod(t, v);
    WriteTitleConstructorAndShow(t, v);
    t.Line();
    WritePainting(t, v);
    WriteHandlersAndAction(t, v);
    WriteThreadMethods(t, v);
    WriteMouseUp(t, v);
    WriteHandleEvent(t, v);
    WriteMain(t, v, JavaStringText(s.formTitle));
    t.Line("}   //end class");
    return t.Take();
}

}  // namespace tarnwick
