//    TestSettings generated Monday, January 6, 2025 10:30:00
//
//    TARNWICK 
//    Fenmoor Software
//    https://fenmoor.example/tarnwick
//
//
//    This software is provided  'as is' and there are no guarantees or warranties

import java.awt.*;
import java.util.*;
import java.applet.Applet;
import java.net.*;
import java.awt.List;

public class TestSettings extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class TestSettings extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons


  float d_x;
  float d_y;
  protected void addPosition( Component c,
    int x,
    int y, 
    int width,
    int height ){
    add(c);
    x= (int)(x * d_x);
    y= (int)(y * d_y);
    width =  (int)(width  * d_x);
    height = (int)(height * d_y);
    c.reshape(insets().left + x,insets().top + y, width, height);
  } //end addPosition

  public  TestSettings() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  TestSettings(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize (insets().left + insets().right + (int)(312 * d_x),  insets().top + insets().bottom  + (int)(207 * d_y) );
    setForeground( new Color (0, 0, 255));
    setBackground( new Color (255, 255, 255));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  TestSettings(String title) {
     this();
     setTitle(title);
  } 
  public synchronized void show() {
   move((int)(76 * d_x), (int)(100 * d_y));
   super.show();
  } 



  public boolean action(Event evt, Object arg )  {

    return true;
  } // end action

   public boolean handleEvent(Event evt) { 
     if (evt.id == Event.WINDOW_DESTROY ) {
       this.hide();
       this.dispose();
       System.exit(0);
       //  Remove System.exit(0); from all but the base window
       return false;
     };
    return super.handleEvent(evt);
  }  // end handle event


  public static void main(String args[]) {
    TestSettings f = new TestSettings("Test Settings");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    TestSettings d = new TestSettings(f, "Test Settings",false);
//    d.show();
  } //end main
}   //end class
