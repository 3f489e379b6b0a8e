VERSION 5.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0"; "COMDLG32.OCX"
Object = "{5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0"; "MSFLXGRD.OCX"
Begin VB.Form Drawing 
   AutoRedraw      =   -1  'True
   Caption         =   "Shapes"
   ClientHeight    =   3600
   ClientWidth     =   4800
   ForeColor       =   &H000000FF&
   Begin MSComDlg.CommonDialog CMDialog1 
      Left            =   4200
      Top             =   3000
      _ExtentX        =   847
      _ExtentY        =   847
      _Version        =   393216
   End
   Begin MSFlexGridLib.MSFlexGrid Grid1 
      Height          =   975
      Left            =   2640
      TabIndex        =   0
      Top             =   2400
      Width           =   1575
      _ExtentX        =   2778
      _ExtentY        =   1720
      _Version        =   393216
   End
   Begin VB.Line Line1 
      BorderColor     =   &H00008000&
      X1              =   120
      X2              =   2400
      Y1              =   120
      Y2              =   1200
   End
   Begin VB.Shape Shape1 
      BorderColor     =   &H00FF0000&
      FillColor       =   &H0000FFFF&
      FillStyle       =   0  'Solid
      Height          =   495
      Left            =   120
      Top             =   1440
      Width           =   975
   End
   Begin VB.Shape Shape2 
      Height          =   495
      Left            =   1200
      Shape           =   1  'Square
      Top             =   1440
      Width           =   495
   End
   Begin VB.Shape Shape3 
      Height          =   495
      Left            =   1800
      Shape           =   2  'Oval
      Top             =   1440
      Width           =   975
   End
   Begin VB.Shape Shape4 
      Height          =   495
      Left            =   2880
      Shape           =   3  'Circle
      Top             =   1440
      Width           =   495
   End
   Begin VB.Shape Shape5 
      Height          =   495
      Left            =   120
      Shape           =   4  'Rounded Rectangle
      Top             =   2280
      Width           =   975
   End
   Begin VB.Shape Shape6 
      Height          =   495
      Left            =   1200
      Shape           =   5  'Rounded Square
      Top             =   2280
      Width           =   495
   End
   Begin VB.PictureBox Picture2 
      Height          =   615
      Left            =   3480
      ScaleHeight     =   555
      ScaleWidth      =   1035
      TabIndex        =   1
      Top             =   120
      Width           =   1095
   End
End
Attribute VB_Name = "Drawing"
