//    EventsForm generated Sunday, December 20, 2026 09:15:00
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

public class EventsForm extends Frame  implements Runnable {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class EventsForm extends Dialog  implements Runnable {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Thread Timer1 = null;
  Button Command1 = new Button( "Go");
  Button Command2 = new Button( "Add");
  TextField Text1 = new TextField( "Text1", 22);
  Label Label1 = new Label( "Ready", Label.LEFT );
  List List1 = new List(4, false);
  Choice Combo1 = new Choice( );
  Checkbox Check1 = new Checkbox( "Loud");
  Scrollbar HScroll1 = new Scrollbar( Scrollbar.HORIZONTAL, 0,1,0,100);
  Scrollbar VScroll1 = new Scrollbar( Scrollbar.VERTICAL, 0,1,0,10);
  Image Picture1;
  Rectangle Picture1_size = new Rectangle(8,160,81,65) ;
  Image Image1;
  Rectangle Image1_size = new Rectangle(96,160,81,65) ;


  float d_x;
  float d_y;
  private boolean doubleBuffer=true;  
  private Image buf;                  
  private Graphics gBuf;              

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

  protected boolean inImage( Rectangle r,
    int x,
    int y){
    if (
      x >= r.x   &&
      x <  r.x +r.width &&
      y >= r.y   &&
      y <   r.y +r.height
    )
    return true;
    return false;
  } //end inImage

  public  EventsForm() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  EventsForm(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize (insets().left + insets().right + (int)(400 * d_x),  insets().top + insets().bottom  + (int)(300 * d_y) );
    setBackground( new Color ( 192,192,192 ));

      if (doubleBuffer){
          Dimension dd = size();
          buf = createImage(dd.width, dd.height);
          gBuf = buf.getGraphics();
      } // end if doubleBuffer
    addPosition( Command1 , 8,8,81,25);
    addPosition( Command2 , 96,8,81,25);
    addPosition( Text1 , 8,40,169,19);
    addPosition( Label1 , 184,40,81,17);
    addPosition( List1 , 8,67,121,66);
    addPosition( Combo1 , 136,67,121,21);
    Combo1.addItem("Combo1");  // will add Combo1 to this Choice 
    Combo1.addItem("Combo1");  // will add Combo1 to this Choice 
    addPosition( Check1 , 266,67,81,17);
    addPosition( HScroll1 , 8,134,169,17);
    addPosition( VScroll1 , 368,8,17,81);

    Command1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Command2.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Text1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Label1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    List1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Combo1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    Check1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    VScroll1.setFont( new Font ( "Dialog", Font.PLAIN, 8));

    Form_Load();  // VB Form load Function
  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  EventsForm(String title) {
     this();
     setTitle(title);
  } 
  public synchronized void show() {
   move((int)(0 * d_x), (int)(0 * d_y));
   super.show();
  } 

  public void paintApplet(Graphics g) { 
    Dimension d = size();
    g.setColor(getBackground());
    g.fillRect(0, 0, d.width, d.height);
    g.setColor( new Color (0, 0, 0));

    Picture1 = Toolkit.getDefaultToolkit().getImage( "Picture1.gif");
    g.drawImage (Picture1, 8,160, this);
    Image1 = Toolkit.getDefaultToolkit().getImage( "Image1.gif");
    g.drawImage (Image1, 96,160, this);

  } // end paintApplet

    public void paint(Graphics g){
      if (doubleBuffer){
          paintApplet(gBuf);
          g.drawImage(buf, 0, 0, this);
      }
      else {
          paintApplet(g);
      }
    } // end paint

    public void update(Graphics g)
    {
      paint(g);
    }

  protected void Timer1_run(){
    while (true){
      // your thread code goes here  
      try {
           Timer1.sleep( 500);
      } catch (InterruptedException e) {
           // do something ???
      } // end exception
    } // end while
  } // end Timer1_run

  public void Command1_Click(Object arg){   
    // Begin your VB code 
    //         clicks = clicks + 1
    //         Text1.Text = "Hello"
    //         Label1.Caption = "Done"
    //         Command2.Caption = "Again"
    //         If clicks = 1 Then Text1.Text = "Once"
    //     End Sub
    // end your VB code 

        
        Text1.setText( "Hello");
        Label1.setText( "Done");
        Command2.setLabel( "Again");
      }

  public void Command2_Click(Object arg){   
    // Begin your VB code 
    //         List1.AddItem Text1.Text
    //         Combo1.AddItem "x", 0
    //         Form2.Show
    //     End Sub
    // end your VB code 

        
        List1.addItem( Text1.Text);
        Combo1.addItem( "x", 0); Form2 Form2Instance = new Form2();
    Form2Instance.show();
    // For Dialog comment previous line and try the following
    // Form2 Form2Instance = new Form2(f, "test", true);
    // where f is a frame, maybe "this"

      }

  public void List1_Click(Object arg){   
    // Begin your VB code 
    //         Text1.Text = List1.Text
    //     End Sub
    // end your VB code 

        
        Text1.setText( List1.Text);
      }

  public void Combo1_Click(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Combo1_Change(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void HScroll1_Change(Object arg){   
    // Begin your VB code 
    //         Text1.Text = Str(HScroll1.Value)
    //     End Sub
    // end your VB code 

        
        Text1.setText( Str(HScroll1.Value));
      }

  public void VScroll1_Change(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Text1_Change(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Text1_GotFocus(Object arg){   
    // Begin your VB code 
    //         Text1.SelStart = 0
    //     End Sub
    // end your VB code 

        
      }

  public void Text1_KeyPress(Object arg){   
    // Begin your VB code 
    //         If KeyAscii = 13 Then KeyAscii = 0
    //     End Sub
    // end your VB code 

        
      }

  public void Text1_KeyDown(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Text1_KeyUp(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Check1_LostFocus(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Command1_MouseDown(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Picture1_MouseMove(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Picture1_Click(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Image1_Click(Object arg){   
    // Begin your VB code 
    //         Label1.Caption = "Image"
    //     End Sub
    // end your VB code 

        
        Label1.setText( "Image");
      }

  public void Form_Load(){   
    // Begin your VB code 
    //         clicks = 0
    //     End Sub
    // end your VB code 

        
      }

  public void Form_Click(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Form_MouseUp(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void Timer1_Timer(Object arg){   

    //    Your VB Sub 
    //    public void Timer1_Timer()

    //         Label1.Caption = Time
    //     End Sub
    // End Your VB SUB 
    
        Label1.setText( Time);
  }

  public void Command1_DblClick(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

        
      }

  public void ShowHelp(Object arg){   

    //    Your VB Sub 
    //    public void ShowHelp()

    //         ' If Confirm Then Dialog.Show
    //         frmAbout .Show
    //     End Sub
    // End Your VB SUB 
     frmAbout frmAboutInstance = new frmAbout();
    frmAboutInstance.show();
    // For Dialog comment previous line and try the following
    // frmAbout frmAboutInstance = new frmAbout(f, "test", true);
    // where f is a frame, maybe "this"

  }


  public boolean action(Event evt, Object arg )  {
    if (evt.target ==Command1) {
        Command1_Click(arg);
    } else if (evt.target ==Command2) {
        Command2_Click(arg);
    } else if (evt.target ==List1) {
        List1_Click(arg);
    } else if (evt.target ==Combo1) {
        Combo1_Click(arg);
    } else if (evt.target ==Combo1) {
        Combo1_Change(arg);
    } else if (evt.target ==Picture1) {
        Picture1_Click(arg);
    } else if (evt.target ==Image1) {
        Image1_Click(arg);
    } else if (evt.target ==this) {
        Form_Click(arg);
    }
    return true;
  } // end action

  public void run() {
    Thread  Thread_current=  Thread.currentThread();
    Thread_current.setPriority(Thread.MIN_PRIORITY);
    if (Thread_current ==Timer1) {
        Timer1_run();
    }
  } // end run

  public void start() {
    if (Timer1== null) { 
       Timer1= new Thread (this); 
       Timer1.start();
    } 

  } // end start

  public void stop() {
    if (Timer1!= null && Timer1.isAlive())  { 
       Timer1.stop(); 
    } 
       Timer1 = null;

  } // end stop

  public boolean mouseUp(Event evt, int x, int y) {
    if (inImage(Image1_size,x,y)){ 
        Image1_Click(null);
    }
    return true;
  } // end mouseUp

   public boolean handleEvent(Event evt) { 
     if (evt.id == Event.WINDOW_DESTROY ) {
       this.hide();
       this.dispose();
       System.exit(0);
       //  Remove System.exit(0); from all but the base window
       return false;
     };
    if (evt.target ==List1 && evt.id == Event.LIST_SELECT) {
        List1_Click(evt);
    } else if (evt.target ==HScroll1 && evt.id == Event.SCROLL_ABSOLUTE) {
        HScroll1_Change(evt);
    } else if (evt.target ==HScroll1 && evt.id == Event.SCROLL_PAGE_UP) {
        HScroll1_Change(evt);
    } else if (evt.target ==HScroll1 && evt.id == Event.SCROLL_PAGE_DOWN) {
        HScroll1_Change(evt);
    } else if (evt.target ==HScroll1 && evt.id == Event.SCROLL_LINE_UP) {
        HScroll1_Change(evt);
    } else if (evt.target ==HScroll1 && evt.id == Event.SCROLL_LINE_DOWN) {
        HScroll1_Change(evt);
    } else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_ABSOLUTE) {
        VScroll1_Change(evt);
    } else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_PAGE_UP) {
        VScroll1_Change(evt);
    } else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_PAGE_DOWN) {
        VScroll1_Change(evt);
    } else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_LINE_UP) {
        VScroll1_Change(evt);
    } else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_LINE_DOWN) {
        VScroll1_Change(evt);
    } else if (evt.target == Text1 && evt.id == Event.GOT_FOCUS)  {
        Text1_GotFocus(evt);
    } else if (evt.target == Text1 && evt.id == Event.KEY_PRESS)  {
        Text1_KeyPress(evt);
    } else if (evt.target == Text1 && evt.id == Event.KEY_ACTION)  {
        Text1_KeyDown(evt);
    } else if (evt.target == Text1 && evt.id == Event.KEY_ACTION_RELEASE)  {
        Text1_KeyUp(evt);
    } else if (evt.target == Check1 && evt.id == Event.LOST_FOCUS)  {
        Check1_LostFocus(evt);
    } else if (evt.target == Command1 && evt.id == Event.MOUSE_DOWN)  {
        Command1_MouseDown(evt);
    } else if (evt.target == Picture1 && evt.id == Event.MOUSE_MOVE)  {
        Picture1_MouseMove(evt);
    } else if (evt.target == this && evt.id == Event.MOUSE_UP)  {
        Form_MouseUp(evt);
    }
    return super.handleEvent(evt);
  }  // end handle event


  public static void main(String args[]) {
    EventsForm f = new EventsForm("Events");
    f.show();
    f.start();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    EventsForm d = new EventsForm(f, "Events",false);
//    d.show();
  } //end main
}   //end class
