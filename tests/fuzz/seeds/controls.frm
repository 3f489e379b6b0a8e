VERSION 5.00
Begin VB.Form Controls 
   BackColor       =   &H8000000F&
   Caption         =   "Every control"
   ClientHeight    =   4875
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6270
   LinkTopic       =   "Form1"
   ScaleHeight     =   4875
   ScaleWidth      =   6270
   StartUpPosition =   3  'Windows Default
   Begin VB.CommandButton Command1 
      Caption         =   "&OK"
      Default         =   -1  'True
      BeginProperty Font 
         Name            =   "Arial"
         Size            =   9.75
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   -1  'True
         Strikethrough   =   0   'False
      EndProperty
      Height          =   495
      Left            =   4800
      TabIndex        =   0
      Top             =   240
      Width           =   1215
   End
   Begin VB.TextBox Text1 
      ForeColor       =   &H00FF0000&
      Height          =   285
      Left            =   240
      PasswordChar    =   "*"
      TabIndex        =   1
      Text            =   "c:\vb\""x"""
      Top             =   240
      Width           =   2055
   End
   Begin VB.TextBox Text2 
      Height          =   975
      Left            =   240
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   2
      Text            =   "Controls.frx":0000
      Top             =   720
      Width           =   2055
   End
   Begin VB.Label Label1 
      Alignment       =   2  'Center
      BackColor       =   &H00C0C0C0&
      Caption         =   "Name:"
      Height          =   255
      Left            =   2520
      TabIndex        =   3
      Top             =   240
      Width           =   975
   End
   Begin VB.CheckBox Check1 
      Caption         =   "Remember"
      Height          =   255
      Left            =   240
      TabIndex        =   4
      Top             =   1920
      Value           =   1  'Checked
      Width           =   1455
   End
   Begin VB.OptionButton Option1 
      Caption         =   "Small"
      Height          =   255
      Left            =   2520
      TabIndex        =   5
      Top             =   1920
      Value           =   -1  'True
      Width           =   1215
   End
   Begin VB.ComboBox Combo1 
      Height          =   315
      Left            =   240
      TabIndex        =   6
      Text            =   "Combo1"
      Top             =   2400
      Width           =   2055
   End
   Begin VB.ListBox List1 
      Height          =   840
      Left            =   2520
      TabIndex        =   7
      Top             =   2400
      Width           =   1455
   End
   Begin VB.HScrollBar HScroll1 
      Height          =   255
      LargeChange     =   10
      Left            =   240
      Max             =   100
      TabIndex        =   8
      Top             =   3480
      Width           =   2055
   End
   Begin VB.VScrollBar VScroll1 
      Height          =   1215
      Left            =   4320
      Max             =   50
      Min             =   1
      TabIndex        =   9
      Top             =   2400
      Value           =   5
      Width           =   255
   End
End
Attribute VB_Name = "Controls"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Text1.Text = "pressed"
    Label1.Caption = "Done"
    List1.AddItem "one"
    Form2.Show
End Sub

Private Sub Form_Load()
    Left = (Screen.Width - Width) / 2
    Caption = s
End Sub

Private Sub HScroll1_Change()
    VScroll1.Value = HScroll1.Value
End Sub

Private Sub List1_Click()
    Combo1.Text = List1.Text
End Sub
