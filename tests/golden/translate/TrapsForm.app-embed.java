//    TrapsForm generated Sunday, December 20, 2026 09:15:00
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

public class TrapsForm extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class TrapsForm extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Button Command1 = new Button( "Plain");
  Button MyCommand1 = new Button( "Mine");
  Image Image2_0;
  Rectangle Image2_0_size = new Rectangle(8,48,33,33) ;
  Image Image2_1;
  Rectangle Image2_1_size = new Rectangle(48,48,33,33) ;
Menu mnuFile = new Menu( "&File");
MenuItem mnuFileOpen = new MenuItem( "&Open...");
Menu mnuHelp = new Menu( "&Help");
MenuItem mnuAbout = new MenuItem( "&About");
MenuBar topMenu = new MenuBar();

  MenuItem[] mnuRecent;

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

  public  TrapsForm() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  TrapsForm(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    mnuRecent = new MenuItem[3];

    mnuRecent[1] = new MenuItem( "One");
    mnuRecent[2] = new MenuItem( "Two");

    topMenu.add(mnuFile);
    mnuFile.add(mnuFileOpen);
    mnuFile.add(mnuRecent[1]);
    mnuFile.add(mnuRecent[2]);
    topMenu.add(mnuHelp);
    mnuHelp.add(mnuAbout);
setMenuBar(topMenu);

    resize (insets().left + insets().right + (int)(240 * d_x),  insets().top + insets().bottom  + (int)(160 * d_y) );
    setBackground( new Color ( 192,192,192 ));

      if (doubleBuffer){
          Dimension dd = size();
          buf = createImage(dd.width, dd.height);
          gBuf = buf.getGraphics();
      } // end if doubleBuffer
    addPosition( Command1 , 8,8,81,25);
    addPosition( MyCommand1 , 96,8,81,25);

    Command1.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    MyCommand1.setFont( new Font ( "Dialog", Font.PLAIN, 8));

  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  TrapsForm(String title) {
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

    Image2_0 = Toolkit.getDefaultToolkit().getImage( "Image2_0.gif");
    g.drawImage (Image2_0, 8,48, this);
    Image2_1 = Toolkit.getDefaultToolkit().getImage( "Image2_1.gif");
    g.drawImage (Image2_1, 48,48, this);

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

  public void mnuFileOpen_Click(Object arg){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

      }

  public void mnuRecent_Click(Object arg, int index){   
    // Begin your VB code 
    //         Beep
    //     End Sub
    // end your VB code 

      }

  public void mnuAbout_Click(Object arg){   
    // Begin your VB code 
    //         frmAbout.Show vbModal
    //     End Sub
    // end your VB code 

      }

  public void Command1_Click(Object arg){   
    // Begin your VB code 
    //         Command1.Caption = "Hit"
    //     End Sub
    // end your VB code 

      }

  public void MyCommand1_Click(Object arg){   
    // Begin your VB code 
    //         MyCommand1.Caption = "Hit"
    //     End Sub
    // end your VB code 

      }

  public void Image2_Click(Object arg){   

    //    Your VB Sub 
    //    public void Image2_Click()

    //         Beep
    //     End Sub
    // End Your VB SUB 
  }

  public void Tidy(Object arg){   

    //    Your VB Sub 
    //    public void Tidy()

    //         Command1.Caption = "Plain"
    //     End Sub
    // End Your VB SUB 
  }


  public boolean action(Event evt, Object arg )  {
    if (evt.target ==mnuRecent[1]) {
        mnuRecent_Click(arg,1);
    } else if (evt.target ==mnuRecent[2]) {
        mnuRecent_Click(arg,2);
    } else if (evt.target ==mnuAbout) {
        mnuAbout_Click(arg);
    } else if (evt.target ==Command1) {
        Command1_Click(arg);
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
    return super.handleEvent(evt);
  }  // end handle event


  public static void main(String args[]) {
    TrapsForm f = new TrapsForm("Traps");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    TrapsForm d = new TrapsForm(f, "Traps",false);
//    d.show();
  } //end main
}   //end class
