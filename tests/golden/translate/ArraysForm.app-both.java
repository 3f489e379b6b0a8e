//    ArraysForm generated Sunday, December 20, 2026 09:15:00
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

public class ArraysForm extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class ArraysForm extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Checkbox Option = new Checkbox( "None", group, false);

  Checkbox[] Option1;
  Button[] Command1;
  Checkbox[] Check2;
  Button[] Command10;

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

  public  ArraysForm() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  ArraysForm(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    Option1 = new Checkbox[3];
    Command1 = new Button[3];
    Check2 = new Checkbox[3];
    Command10 = new Button[2];

    Option1[0] = new Checkbox( "Red", group, false);
    Option1[1] = new Checkbox( "Green", group, false);
    Option1[2] = new Checkbox( "Blue", group, false);
    Check2[1] = new Checkbox( "Bold");
    Check2[2] = new Checkbox( "Italic");
    Command1[0] = new Button( "One");
    Command1[1] = new Button( "Two");
    Command1[2] = new Button( "Three");
    Command10[0] = new Button( "Ten");
    Command10[1] = new Button( "Eleven");

    resize (insets().left + insets().right + (int)(300 * d_x),  insets().top + insets().bottom  + (int)(200 * d_y) );
    setBackground( new Color ( 192,192,192 ));

    addPosition( Option1[0] , 8,8,81,17);
    addPosition( Option1[1] , 8,28,81,17);
    addPosition( Option1[2] , 8,48,81,17);
    addPosition( Option , 8,68,81,17);
    addPosition( Check2[1] , 96,8,81,17);
    addPosition( Check2[2] , 96,28,81,17);
    addPosition( Command1[0] , 8,100,65,25);
    addPosition( Command1[1] , 80,100,65,25);
    addPosition( Command1[2] , 152,100,65,25);
    addPosition( Command10[0] , 8,136,65,25);
    addPosition( Command10[1] , 80,136,65,25);

    Option1[0] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Option1[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Option1[2] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Option.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Check2[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Check2[2] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command1[0] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command1[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command1[2] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command10[0] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command10[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  ArraysForm(String title) {
     this();
     setTitle(title);
  } 
  public synchronized void show() {
   move((int)(0 * d_x), (int)(0 * d_y));
   super.show();
  } 


  public void Option1_Click(Object arg, int index){   
    // Begin your VB code 
    //         Option1(Index).Caption = "Picked"
    //     End Sub
    // end your VB code 

        
      }

  public void Option1_GotFocus(Object arg, int index){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Option_Click(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Command1_Click(Object arg, int index){   
    // Begin your VB code 
    //         Command1(Index).Caption = "Pressed"
    //     End Sub
    // end your VB code 

        
      }

  public void Command10_Click(Object arg, int index){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }


  public boolean action(Event evt, Object arg )  {
    if (evt.target ==Option1[0]) {
        Option1_Click(arg,0);
    } else if (evt.target ==Option1[1]) {
        Option1_Click(arg,1);
    } else if (evt.target ==Option1[2]) {
        Option1_Click(arg,2);
    } else if (evt.target ==Option) {
        Option_Click(arg);
    } else if (evt.target ==Command1[0]) {
        Command1_Click(arg,0);
    } else if (evt.target ==Command1[1]) {
        Command1_Click(arg,1);
    } else if (evt.target ==Command1[2]) {
        Command1_Click(arg,2);
    }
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
    if (evt.target == Option1[0] && evt.id == Event.GOT_FOCUS) {
        Option1_GotFocus(evt,0);
    } else if (evt.target == Option1[1] && evt.id == Event.GOT_FOCUS)  {
        Option1_GotFocus(evt,1);
    } else if (evt.target == Option1[2] && evt.id == Event.GOT_FOCUS)  {
        Option1_GotFocus(evt,2);
    }
    return super.handleEvent(evt);
  }  // end handle event


  public static void main(String args[]) {
    ArraysForm f = new ArraysForm("Arrays");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    ArraysForm d = new ArraysForm(f, "Arrays",false);
//    d.show();
  } //end main
}   //end class
