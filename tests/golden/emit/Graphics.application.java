//    frmGraphics generated Monday, January 6, 2025 10:30:00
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

public class frmGraphics extends Frame  {
// To change the frame to a dialog remove the above line and uncomment the next 1
// public class frmGraphics extends Dialog  {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Image picLogo;
  Rectangle picLogo_size = new Rectangle(8,120,97,65) ;
  Image imgIcon;
  Rectangle imgIcon_size = new Rectangle(120,120,32,32) ;
  Image imgCard_0;
  Rectangle imgCard_0_size = new Rectangle(160,120,32,32) ;
  Image imgCard_1;
  Rectangle imgCard_1_size = new Rectangle(200,120,32,32) ;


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

  public  frmGraphics() {
//  for a dialog remove the above line and uncomment the next 2 
//  public  frmGraphics(Frame parent, String title, boolean modal) {
//    super(parent,title,modal);  
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize (insets().left + insets().right + (int)(360 * d_x),  insets().top + insets().bottom  + (int)(280 * d_y) );
    setBackground( new Color (224, 224, 224));

      if (doubleBuffer){
          Dimension dd = size();
          buf = createImage(dd.width, dd.height);
          gBuf = buf.getGraphics();
      } // end if doubleBuffer
  } // end init

// To change the frame to a dialog remove the next 4 lines of code
  public  frmGraphics(String title) {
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
    g.setColor( new Color (71, 226, 226));
    g.fillRect((int)(320* d_x),(int)(240 * d_y),(int)(0 * d_x), (int)(0 * d_y));// dlgOpen
    g.setColor( new Color (0,0,0)); // draw_outline
    g.drawRect((int)(320* d_x),(int)(240 * d_y),(int)(0 * d_x), (int)(0 * d_y));// dlgOpen
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.drawLine ((int)(8* d_x),(int)(8* d_y) , (int)(352 * d_x),(int)(8 * d_y)); // linTop
    g.setColor( new Color (255, 0, 0));
    g.drawLine ((int)(8* d_x),(int)(16* d_y) , (int)(88 * d_x),(int)(96 * d_y)); // linDiag
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.drawLine ((int)(8* d_x),(int)(104* d_y) , (int)(88 * d_x),(int)(104 * d_y)); // linGrid_0
    g.drawLine ((int)(8* d_x),(int)(112* d_y) , (int)(88 * d_x),(int)(112 * d_y)); // linGrid_1
    g.drawRect((int)(104* d_x),(int)(16 * d_y),(int)(65 * d_x), (int)(41 * d_y));// shpRect
    g.setColor( new Color (0, 0, 255));
    g.drawRect((int)(176* d_x),(int)(16 * d_y),(int)(41 * d_y), (int)(41 * d_y));// shpSquare
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.setColor( new Color (0, 255, 0));
    g.fillOval((int)(248 * d_x),(int)(16 * d_y),(int)(65 * d_x), (int)(41 * d_y));// shpOval
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.setColor( new Color (0, 255, 255));
    g.fillOval((int)(104 * d_x),(int)(64 * d_y),(int)(40 * d_y), (int)(40 * d_y));// shpCircle
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.drawRoundRect((int)(176* d_x),(int)(64 * d_y),(int)(65 * d_x), (int)(41 * d_y),15,15);// shpRoundRect
    g.setColor( new Color (128, 128, 128));
    g.fillRoundRect ((int)(248* d_x),(int)(64 * d_y),(int)(41 * d_x), (int)(41 * d_y),15,15);// shpRoundSquare
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.drawOval((int)(320 * d_x),(int)(16 * d_y),(int)(10 * d_y), (int)(10 * d_y));// shpDot_0
    g.drawOval((int)(320 * d_x),(int)(32 * d_y),(int)(10 * d_y), (int)(10 * d_y));// shpDot_1
    g.drawLine ((int)(4* d_x),(int)(4* d_y) , (int)(88 * d_x),(int)(56 * d_y)); // linInPic
    g.setColor( new Color (71, 226, 226));
    g.fillRect((int)(8* d_x),(int)(200 * d_y),(int)(217 * d_x), (int)(17 * d_y));// prgLoad
    g.setColor( new Color (0,0,0)); // draw_outline
    g.drawRect((int)(8* d_x),(int)(200 * d_y),(int)(217 * d_x), (int)(17 * d_y));// prgLoad
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded
    g.setColor( new Color (255, 224, 192));
    g.fillRect((int)(232* d_x),(int)(200 * d_y),(int)(121 * d_x), (int)(21 * d_y));// drvList
    g.setColor( new Color (0,0,0)); // draw_outline
    g.drawRect((int)(232* d_x),(int)(200 * d_y),(int)(121 * d_x), (int)(21 * d_y));// drvList
    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded

    picLogo = Toolkit.getDefaultToolkit().getImage( "picLogo.gif");
    g.drawImage (picLogo, 8,120, this);
    imgIcon = Toolkit.getDefaultToolkit().getImage( "imgIcon.gif");
    g.drawImage (imgIcon, 120,120, this);
    imgCard_0 = Toolkit.getDefaultToolkit().getImage( "imgCard_0.gif");
    g.drawImage (imgCard_0, 160,120, this);
    imgCard_1 = Toolkit.getDefaultToolkit().getImage( "imgCard_1.gif");
    g.drawImage (imgCard_1, 200,120, this);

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
    frmGraphics f = new frmGraphics("Graphics");
    f.show();
// For a Dialog Box Test remove the above 2 lines and uncomment the following 6 lines
//    Frame  f = new Frame ("Dialog Test Frame");
//    f.resize(300,300);
//    f.show();
//    frmGraphics d = new frmGraphics(f, "Graphics",false);
//    d.show();
  } //end main
}   //end class
