import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.awt.Button;
import java.awt.Component;
import java.awt.Container;
import java.awt.Frame;
import java.awt.Insets;
import java.awt.Label;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.image.BufferedImage;
import java.io.File;
import java.lang.reflect.Field;
import java.lang.reflect.Proxy;
import java.net.URL;
import java.util.IdentityHashMap;
import java.util.Map;
import javax.imageio.ImageIO;

// Starts one generated class in this JVM, as an application through its main
// or as an applet in a frame of this host's own, lets it run for a while, then
// saves a picture of every window that shows and ends the JVM. Whatever the
// class throws is printed on stderr, where the test looks for it. The texts
// of each window (title, labels, buttons) are printed on stdout with every
// character beyond ASCII as a backslash, "u" and four hex digits, whatever
// the locale of the machine. So are the form's inner size and the class and
// bounds of every component on it ("FormHost geometry ...").
//
//   java FormHost CLASS application|applet SHOT_PREFIX MILLIS
public class FormHost {
    public static void main(String[] args) throws Exception {
        String className = args[0];
        boolean applet = args[1].equals("applet");
        String shotPrefix = args[2];
        long millis = Long.parseLong(args[3]);

        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> {
            System.err.println("Exception in thread \"" + thread.getName() + "\"");
            e.printStackTrace();
        });

        Class<?> formClass = Class.forName(className);
        Container form = null;
        if (applet) {
            form = hostApplet(formClass);
        } else {
            formClass.getMethod("main", String[].class).invoke(null, (Object) new String[0]);
        }
        Thread.sleep(millis);
        for (Frame frame : Frame.getFrames()) {
            if (form == null && formClass.isInstance(frame)) form = frame;
        }
        if (form != null) printGeometry(form);

        Robot robot = new Robot();
        int shots = 0;
        for (Frame frame : Frame.getFrames()) {
            if (!frame.isShowing() || frame.getWidth() <= 0 || frame.getHeight() <= 0) continue;
            printTexts(frame);
            Rectangle bounds = new Rectangle(frame.getLocationOnScreen(), frame.getSize());
            BufferedImage shot = robot.createScreenCapture(bounds);
            String name = shotPrefix + (shots == 0 ? "" : "-" + shots) + ".png";
            ImageIO.write(shot, "png", new File(name));
            System.out.println("FormHost: saved " + name + " (" + bounds.width + " x " + bounds.height + ")");
            shots++;
        }
        if (shots == 0) {
            System.err.println("FormHost: no window of " + className + " is showing");
            System.exit(3);
        }
        System.exit(0);
    }

    // "FormHost: title ...", then "FormHost: label ..." and "FormHost: button ..."
    // for the components in the window, depth first.
    static void printTexts(Frame frame) {
        System.out.println("FormHost: title " + escaped(frame.getTitle()));
        printComponentTexts(frame);
    }

    static void printComponentTexts(Container container) {
        for (Component c : container.getComponents()) {
            if (c instanceof Label) System.out.println("FormHost: label " + escaped(((Label) c).getText()));
            if (c instanceof Button) System.out.println("FormHost: button " + escaped(((Button) c).getLabel()));
            if (c instanceof Container) printComponentTexts((Container) c);
        }
    }

    // "FormHost geometry client W H": the form's size inside its insets (the
    // menu bar counts as an inset); then "FormHost geometry component NAME
    // CLASS X Y W H" for every component on it, X and Y from the inner corner.
    // NAME is the form's field that holds the component (an element as
    // name[i]), "?" for none.
    static void printGeometry(Container form) throws IllegalAccessException {
        Map<Component, String> names = new IdentityHashMap<>();
        for (Field field : form.getClass().getDeclaredFields()) {
            field.setAccessible(true);
            Object value = field.get(form);
            if (value instanceof Component) names.put((Component) value, field.getName());
            if (value instanceof Component[]) {
                Component[] elements = (Component[]) value;
                for (int i = 0; i < elements.length; i++) {
                    if (elements[i] != null) names.put(elements[i], field.getName() + "[" + i + "]");
                }
            }
        }
        Insets insets = form.getInsets();
        System.out.println("FormHost geometry client " + (form.getWidth() - insets.left - insets.right) + " "
                           + (form.getHeight() - insets.top - insets.bottom));
        for (Component c : form.getComponents()) {
            Rectangle b = c.getBounds();
            System.out.println("FormHost geometry component " + names.getOrDefault(c, "?") + " "
                               + c.getClass().getSimpleName() + " " + (b.x - insets.left) + " "
                               + (b.y - insets.top) + " " + b.width + " " + b.height);
        }
    }

    static String escaped(String text) {
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) out.append(c);
            else out.append(String.format("\\u%04x", (int) c));
        }
        return out.toString();
    }

    // The sequence of an applet viewer: the applet is placed, hidden, in a
    // showing frame; init() runs; the applet is shown and start() runs.
    // resize() asks the stub to fit the frame to the applet.
    static Applet hostApplet(Class<?> formClass) throws Exception {
        Frame frame = new Frame("Applet " + formClass.getName());
        frame.setLayout(null);
        Applet applet = (Applet) formClass.getDeclaredConstructor().newInstance();
        URL base = new File(".").getAbsoluteFile().toURI().toURL();
        AppletContext context = (AppletContext) Proxy.newProxyInstance(
            FormHost.class.getClassLoader(), new Class<?>[] {AppletContext.class}, (proxy, method, arguments) -> {
                if (method.getName().equals("getImage")) {
                    return Toolkit.getDefaultToolkit().getImage((URL) arguments[0]);
                }
                return null;
            });
        applet.setStub(new AppletStub() {
            public boolean isActive() { return true; }
            public URL getDocumentBase() { return base; }
            public URL getCodeBase() { return base; }
            public String getParameter(String name) { return null; }
            public AppletContext getAppletContext() { return context; }
            public void appletResize(int width, int height) {
                Insets insets = frame.getInsets();
                frame.setSize(width + insets.left + insets.right, height + insets.top + insets.bottom);
                applet.setBounds(insets.left, insets.top, width, height);
            }
        });
        applet.setVisible(false);
        frame.add(applet);
        frame.setSize(320, 240);
        frame.setVisible(true);
        Insets insets = frame.getInsets();
        applet.setBounds(insets.left, insets.top, 320 - insets.left - insets.right, 240 - insets.top - insets.bottom);
        applet.init();
        applet.setVisible(true);
        applet.validate();
        applet.start();
        applet.repaint();
        return applet;
    }
}
