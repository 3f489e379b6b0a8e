//    frmTimers generated Monday, January 6, 2025 10:30:00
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

public class frmTimers extends Frame  implements Runnable {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class frmTimers extends Dialog  implements Runnable {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Thread tmrClock = null;
  Label lblTime = new Label( "00:00:00", Label.CENTER );
  Thread tmrIdle = null;
  Thread tmrBlink_0 = null;
  Thread tmrBlink_1 = null;
  Button cmdStop = new Button( "Stop");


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

  public  frmTimers() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  frmTimers(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize (insets().left + insets().right + (int)(208 * d_x),  insets().top + insets().bottom  + (int)(147 * d_y) );
    setBackground( new Color ( 192,192,192 ));

    addPosition( lblTime , 16,16,169,33);
    addPosition( cmdStop , 72,80,57,25);

    lblTime.setFont( new Font ( "Helvetica", Font.ITALIC, 13));
    cmdStop.setFont( new Font ( "Courier", Font.BOLD, 17));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  frmTimers(String title) {
     this();
     setTitle(title);
  } 
  public synchronized void show() {
   move((int)(76 * d_x), (int)(77 * d_y));
   super.show();
  } 


  protected void tmrClock_run(){
    while (true){
      // your thread code goes here  
      try {
           tmrClock.sleep( 500);
      } catch (InterruptedException e) {
           // do something ???
      } // end exception
    } // end while
  } // end tmrClock_run

  protected void tmrIdle_run(){
    while (true){
      // your thread code goes here  
      try {
           tmrIdle.sleep( 1000);
      } catch (InterruptedException e) {
           // do something ???
      } // end exception
    } // end while
  } // end tmrIdle_run

  protected void tmrBlink_0_run(){
    while (true){
      // your thread code goes here  
      try {
           tmrBlink_0.sleep( 0);
      } catch (InterruptedException e) {
           // do something ???
      } // end exception
    } // end while
  } // end tmrBlink_0_run

  protected void tmrBlink_1_run(){
    while (true){
      // your thread code goes here  
      try {
           tmrBlink_1.sleep( 250);
      } catch (InterruptedException e) {
           // do something ???
      } // end exception
    } // end while
  } // end tmrBlink_1_run


  public boolean action(Event evt, Object arg )  {

    return true;
  } // end action

  public void run() {
    Thread  Thread_current=  Thread.currentThread();
    Thread_current.setPriority(Thread.MIN_PRIORITY);
    if (Thread_current ==tmrClock) {
        tmrClock_run();
    } else if (Thread_current ==tmrIdle) {
        tmrIdle_run();
    } else if (Thread_current ==tmrBlink_0) {
        tmrBlink_0_run();
    } else if (Thread_current ==tmrBlink_1) {
        tmrBlink_1_run();
    }
  } // end run

  public void start() {
    if (tmrClock== null) { 
       tmrClock= new Thread (this); 
       tmrClock.start();
    } 
    if (tmrIdle== null) { 
       tmrIdle= new Thread (this); 
       tmrIdle.start();
    } 
    if (tmrBlink_0== null) { 
       tmrBlink_0= new Thread (this); 
       tmrBlink_0.start();
    } 
    if (tmrBlink_1== null) { 
       tmrBlink_1= new Thread (this); 
       tmrBlink_1.start();
    } 

  } // end start

  public void stop() {
    if (tmrClock!= null && tmrClock.isAlive())  { 
       tmrClock.stop(); 
    } 
       tmrClock = null;
    if (tmrIdle!= null && tmrIdle.isAlive())  { 
       tmrIdle.stop(); 
    } 
       tmrIdle = null;
    if (tmrBlink_0!= null && tmrBlink_0.isAlive())  { 
       tmrBlink_0.stop(); 
    } 
       tmrBlink_0 = null;
    if (tmrBlink_1!= null && tmrBlink_1.isAlive())  { 
       tmrBlink_1.stop(); 
    } 
       tmrBlink_1 = null;

  } // end stop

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
    frmTimers f = new frmTimers("Clock");
    f.show();
    f.start();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    frmTimers d = new frmTimers(f, "Clock",false);
//    d.show();
  } //end main
}   //end class
