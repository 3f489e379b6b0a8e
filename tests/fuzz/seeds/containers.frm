VERSION 5.00
Begin VB.Form Settings 
   Caption         =   "Settings"
   ClientHeight    =   4200
   ClientWidth     =   5400
   Begin VB.Frame Frame1 
      Caption         =   "Colour"
      Height          =   1935
      Left            =   240
      TabIndex        =   0
      Top             =   1440
      Width           =   2295
      Begin VB.OptionButton optColour 
         Caption         =   "Red"
         Height          =   255
         Index           =   1
         Left            =   240
         TabIndex        =   1
         Top             =   360
         Width           =   1575
      End
      Begin VB.OptionButton optColour 
         Caption         =   "Blue"
         Height          =   255
         Index           =   3
         Left            =   240
         TabIndex        =   2
         Top             =   720
         Width           =   1575
      End
      Begin VB.Frame Frame2 
         Caption         =   "Inner"
         Height          =   615
         Left            =   120
         TabIndex        =   3
         Top             =   1080
         Width           =   1935
         Begin VB.CheckBox chkBold 
            Caption         =   "Bold"
            Height          =   255
            Left            =   120
            TabIndex        =   4
            Top             =   240
            Width           =   975
         End
      End
   End
   Begin VB.PictureBox Picture1 
      BackColor       =   &H80000005&
      Height          =   1215
      Left            =   2760
      Picture         =   "Settings.frx":0000
      ScaleHeight     =   1155
      ScaleWidth      =   2235
      TabIndex        =   5
      Top             =   240
      Width           =   2295
      Begin VB.CommandButton cmdInside 
         Caption         =   "In picture"
         Height          =   375
         Left            =   120
         TabIndex        =   6
         Top             =   120
         Width           =   1095
      End
   End
   Begin VB.Image Image1 
      Height          =   480
      Index           =   1
      Left            =   240
      Picture         =   "Settings.frx":1234
      Top             =   240
      Width           =   480
   End
   Begin VB.Image Image1 
      Height          =   480
      Index           =   2
      Left            =   840
      Top             =   240
      Width           =   480
   End
End
Private Sub optColour_Click(Index As Integer)
    chkBold.Caption = "Changed"
End Sub

Private Sub Image1_Click(Index As Integer)
    Picture1.Visible = True
End Sub
