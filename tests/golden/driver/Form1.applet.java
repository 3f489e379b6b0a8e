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

public class Form1 extends Applet {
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
    c.reshape(x,y, width, height);
  } //end addPosition

  public void init() {
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize ((int)(312 * d_x), (int)(213 * d_y) );
    setBackground( new Color ( 192,192,192 ));

  } // end init




  public boolean action(Event evt, Object arg )  {

    return true;
  } // end action

   public boolean handleEvent(Event evt) { 
     if (evt.id == Event.WINDOW_DESTROY ) {
       this.hide();
       System.exit(0);
       //  Remove System.exit(0); from all but the base window
       return false;
     };
    return super.handleEvent(evt);
  }  // end handle event


}   //end class
