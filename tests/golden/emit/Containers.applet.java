//    frmContainers generated Monday, January 6, 2025 10:30:00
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

public class frmContainers extends Applet {
  CheckboxGroup group = new CheckboxGroup(); //used or reserved for radio buttons
  Label fraSize = new Label( "Size", Label.LEFT );
  Checkbox optSmall = new Checkbox( "Small", group, false);
  Checkbox optLarge = new Checkbox( "Large", group, false);
  Label fraColour = new Label( "Colour \"&Mode\"", Label.LEFT );
  Checkbox optRed = new Checkbox( "Red", group, false);
  Label fraInner = new Label( "Inner", Label.LEFT );
  Checkbox chkDeep = new Checkbox( "Deep");
  Label fraGroup_0 = new Label( "G0", Label.LEFT );
  Label lblInGroup = new Label( "inside", Label.LEFT );
  Label fraGroup_1 = new Label( "", Label.LEFT );
  Image picPanel;
  Rectangle picPanel_size = new Rectangle(8,160,137,65) ;
  Button cmdInPic = new Button( "Go");
  TextField txtInPic = new TextField( "in picture", 7);
  Button cmdAfter = new Button( "After");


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
    c.reshape(x,y, width, height);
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

  public void init() {
    setLayout(null);
    addNotify();
    setFont(new Font ("Dialog", Font.PLAIN, 8));
    Dimension d = Toolkit.getDefaultToolkit().getScreenSize();
    d_x = (float)(d.width) / 1024;
    d_y = (float)(d.height)/ 768;
    resize ((int)(320 * d_x), (int)(240 * d_y) );
    setBackground( new Color ( 192,192,192 ));

      if (doubleBuffer){
          Dimension dd = size();
          buf = createImage(dd.width, dd.height);
          gBuf = buf.getGraphics();
      } // end if doubleBuffer
    addPosition( fraSize , 12,12,28,12);
    addPosition( optSmall , 16,40,81,17);
    addPosition( optLarge , 16,64,81,17);
    addPosition( fraColour , 156,12,112,12);
    addPosition( optRed , 160,40,65,17);
    addPosition( fraInner , 164,60,35,12);
    addPosition( chkDeep , 168,76,73,17);
    addPosition( fraGroup_0 , 12,108,14,12);
    addPosition( lblInGroup , 24,128,65,17);
    addPosition( fraGroup_1 , 156,108,0,12);
    addPosition( cmdInPic , 16,168,57,25);
    addPosition( txtInPic , 80,168,57,19);
    addPosition( cmdAfter , 160,184,81,25);

    optSmall.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    optLarge.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    optRed.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    chkDeep.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    lblInGroup.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    cmdInPic.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    txtInPic.setFont( new Font ( "Dialog", Font.PLAIN, 8));
    cmdAfter.setFont( new Font ( "Dialog", Font.PLAIN, 8));

  } // end init


  public void paintApplet(Graphics g) { 
    Dimension d = size();
    g.setColor(getBackground());
    g.fillRect(0, 0, d.width, d.height);
    g.setColor( new Color (0, 0, 0));
    g.drawRect((int)(8 * d_x), (int)(16 * d_y), (int)(137 * d_x),(int)(89 * d_y));// fraSize
    g.drawRect((int)(152 * d_x), (int)(16 * d_y), (int)(153 * d_x),(int)(89 * d_y));// fraColour
    g.drawRect((int)(160 * d_x), (int)(64 * d_y), (int)(129 * d_x),(int)(33 * d_y));// fraInner
    g.drawRect((int)(8 * d_x), (int)(112 * d_y), (int)(137 * d_x),(int)(41 * d_y));// fraGroup_0
    g.drawRect((int)(152 * d_x), (int)(112 * d_y), (int)(153 * d_x),(int)(41 * d_y));// fraGroup_1

    picPanel = getImage(getCodeBase(), "picPanel.gif");
    g.drawImage (picPanel, 8,160, this);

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
       System.exit(0);
       //  Remove System.exit(0); from all but the base window
       return false;
     };
    return super.handleEvent(evt);
  }  // end handle event


}   //end class
