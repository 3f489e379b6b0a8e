//    frmComponents generated Monday, January 6, 2025 10:30:00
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

public class frmComponents extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class frmComponents extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Button cmdOK = new Button( "&OK");
  TextField txtPath = new TextField( "c:\\vb\\x", 21);
  TextField txtPassword = new TextField( "", 10);
  TextArea txtNotes = new TextArea( "Line \"one\"", 4, 21);
  Choice cboChoice = new Choice( );
  Checkbox chkBold = new Checkbox( "Bold");
  Checkbox optSingle = new Checkbox( "Other", group, false);
  Label lblTitle = new Label( "Title: \"quoted\" \\ end", Label.CENTER );
  Label lblRight = new Label( "Right", Label.RIGHT );
  Label lblCell_0 = new Label( "A", Label.LEFT );
  Label lblCell_1 = new Label( "B", Label.LEFT );
  List lstItems = new List(5, false);
  Scrollbar vsbLevel = new Scrollbar( Scrollbar.VERTICAL, 5,10,0,100);
  Scrollbar hsbSpeed = new Scrollbar( Scrollbar.HORIZONTAL, 0,1,-50,50);

  Button[] Command1;
  Button[] Command10;
  TextField[] txtCell;
  Checkbox[] optSize;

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

  public  frmComponents() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  frmComponents(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    Command1 = new Button[2];
    Command10 = new Button[2];
    txtCell = new TextField[2];
    optSize = new Checkbox[4];

    Command1[0] = new Button( "A1");
    Command1[1] = new Button( "A2");
    Command10[0] = new Button( "B1");
    Command10[1] = new Button( "B2");
    txtCell[1] = new TextField( "", 7);
    optSize[1] = new Checkbox( "Small", group, false);
    optSize[3] = new Checkbox( "Large", group, false);

    resize (insets().left + insets().right + (int)(400 * d_x),  insets().top + insets().bottom  + (int)(300 * d_y) );
    setForeground( new Color (0, 0, 0));
    setBackground( new Color (255, 255, 255));

    addPosition( cmdOK , 304,8,81,25);
    addPosition( Command1[0] , 8,8,33,25);
    addPosition( Command1[1] , 48,8,33,25);
    addPosition( Command10[0] , 88,8,33,25);
    addPosition( Command10[1] , 128,8,33,25);
    addPosition( txtPath , 8,40,161,19);
    addPosition( txtPassword , 176,40,81,19);
    txtPassword.setEchoCharacter('*'); 
    addPosition( txtNotes , 8,68,161,65);
    addPosition( txtCell[1]  , 176,68,57,19);
    txtCell[1].setEchoCharacter('\''); 
    addPosition( cboChoice , 304,40,81,21);
    cboChoice.addItem("cboChoice");  // will add cboChoice to this Choice 
    cboChoice.addItem("cboChoice");  // will add cboChoice to this Choice 
    addPosition( chkBold , 8,140,81,17);
    addPosition( optSize[1] , 104,140,73,17);
    addPosition( optSize[3] , 184,140,73,17);
    addPosition( optSingle , 264,140,73,17);
    addPosition( lblTitle , 8,168,161,17);
    addPosition( lblRight , 176,168,81,17);
    addPosition( lblCell_0 , 264,168,33,17);
    addPosition( lblCell_1 , 304,168,33,17);
    addPosition( lstItems , 8,192,161,79);
    addPosition( vsbLevel , 176,192,17,69);
    addPosition( hsbSpeed , 200,192,161,17);

    cmdOK.setFont( new Font ( "Helvetica", Font.BOLD, 9));
    Command1[0] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command1[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command10[0] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command10[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    txtPath.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    txtPassword.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    txtNotes.setFont( new Font ( "Courier", Font.PLAIN, 10));
    txtCell[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    cboChoice.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    chkBold.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    optSize[1] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    optSize[3] .setFont( new Font ( "Dialog", Font.PLAIN, 8));
    optSingle.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    lblTitle.setFont( new Font ( "TimesRoman", Font.ITALIC, 12));
    lblRight.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    lblCell_0.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    lblCell_1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    lstItems.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    vsbLevel.setFont( new Font ( "Dialog", Font.PLAIN, 8));

    txtPath.setForeground( new Color (0, 0, 0));
    chkBold.setForeground( new Color (255, 0, 0));
    lblRight.setForeground( new Color (0, 0, 128));

    txtPath.setBackground( new Color (255, 255, 255));
    lblTitle.setBackground( new Color (255, 255, 192));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  frmComponents(String title) {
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
    frmComponents f = new frmComponents("Every \"component\" kind");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    frmComponents d = new frmComponents(f, "Every \"component\" kind",false);
//    d.show();
  } //end main
}   //end class
