//    frmMenus generated Monday, January 6, 2025 10:30:00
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

public class frmMenus extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class frmMenus extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  TextArea txtBody = new TextArea( "Menus suggest cut & paste text", 9, 29);
Menu mnuFile = new Menu( "&File");
MenuItem mnuFileOpen = new MenuItem( "&Open...");
MenuItem mnuFileSep = new MenuItem( "-");
MenuItem mnuFileSep2 = new MenuItem( "-");
MenuItem mnuFileExit = new MenuItem( "E&xit");
Menu mnuEdit = new Menu( "&Edit");
MenuItem mnuEditFormat = new MenuItem( "&Format");
MenuItem mnuEditFormatBold = new MenuItem( "&Bold");
MenuItem mnuEditFormatQuote = new MenuItem( "Say \"Hi\" \\ there");
MenuItem mnuWinTile = new MenuItem( "&Tile");
MenuItem mnuWinAbout = new MenuItem( "&About");
MenuBar topMenu = new MenuBar();

  MenuItem[] mnuRecent;
  Menu[] mnuWindow;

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

  public  frmMenus() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  frmMenus(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    mnuRecent = new MenuItem[3];
    mnuWindow = new Menu[2];

    mnuRecent[0] = new MenuItem( "Recent &1");
    mnuRecent[1] = new MenuItem( "Recent &2");
    mnuRecent[2] = new MenuItem( "Recent &3");
    mnuWindow[0] = new Menu( "&Window");
    mnuWindow[1] = new Menu( "&Help");

    topMenu.add(mnuFile);
    mnuFile.add(mnuFileOpen);
    mnuFile.add(mnuFileSep);
    mnuFile.add(mnuRecent[0]);
    mnuFile.add(mnuRecent[1]);
    mnuFile.add(mnuRecent[2]);
    mnuFile.add(mnuFileSep2);
    mnuFile.add(mnuFileExit);
    topMenu.add(mnuEdit);
    mnuEdit.add(mnuEditFormat);
    mnuEdit.add(mnuEditFormatBold);
    mnuEdit.add(mnuEditFormatQuote);
    topMenu.add(mnuWindow[0]);
    mnuWindow[0].add(mnuWinTile);
    topMenu.add(mnuWindow[1]);
    mnuWindow[1].add(mnuWinAbout);
setMenuBar(topMenu);

    resize (insets().left + insets().right + (int)(240 * d_x),  insets().top + insets().bottom  + (int)(160 * d_y) );
    setBackground( new Color ( 192,192,192 ));

    addPosition( txtBody , 8,8,225,129);

    txtBody.setFont( new Font ( "Courier", Font.PLAIN, 9));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  frmMenus(String title) {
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
    frmMenus f = new frmMenus("Menus");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    frmMenus d = new frmMenus(f, "Menus",false);
//    d.show();
  } //end main
}   //end class
