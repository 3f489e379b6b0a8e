//    Form1 generated Monday, January 6, 2025 10:30:00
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

public class Form1 extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class Form1 extends Dialog  {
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

  public  Form1() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  Form1(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize (insets().left + insets().right + (int)(312 * d_x),  insets().top + insets().bottom  + (int)(213 * d_y) );
    setBackground( new Color ( 192,192,192 ));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  Form1(String title) {
     this();
     setTitle(title);
  } 
  public synchronized void show() {
   move((int)(0 * d_x), (int)(0 * d_y));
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
    Form1 f = new Form1("Form1");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    Form1 d = new Form1(f, "Form1",false);
//    d.show();
  } //end main
}   //end class
