VERSION 5.00
Begin VB.Form Events 
   Caption         =   "Events"
   ClientHeight    =   3000
   ClientWidth     =   4000
   Begin VB.TextBox Text1 
      Height          =   285
      Left            =   120
      TabIndex        =   0
      Text            =   ""
      Top             =   120
      Width           =   1800
   End
   Begin VB.ListBox lstItems 
      Height          =   1035
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   1800
   End
   Begin VB.PictureBox picCanvas 
      Height          =   1500
      Left            =   2040
      ScaleHeight     =   1440
      ScaleWidth      =   1740
      TabIndex        =   2
      Top             =   120
      Width           =   1800
   End
   Begin VB.CommandButton MyCommand1 
      Caption         =   "Mine"
      Height          =   375
      Left            =   120
      TabIndex        =   3
      Top             =   2400
      Width           =   975
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Plain"
      Height          =   375
      Left            =   1200
      TabIndex        =   4
      Top             =   2400
      Width           =   975
   End
End
Public Sub Tidy()
    Text1.Text = ""
End Sub

Friend Sub Helper()
End Sub

Private Sub Text1_KeyPress(KeyAscii As Integer)
    If KeyAscii = 13 Then Text1.Text = UCase$(Text1.Text)
End Sub

Private Sub Text1_GotFocus()
    Text1.SelStart = 0
End Sub

Private Sub Text1_Change()
    lstItems.AddItem Text1.Text
End Sub

Private Sub picCanvas_MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)
    picCanvas.Line (0, 0)-(X, Y)
End Sub

Private Sub picCanvas_MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)
    ChDir "c:\users\u"
End Sub

Private Sub lstItems_DblClick()
    Events.Caption = lstItems.Text
End Sub

Private Sub Command1_Click()
    Dialog .Show
End Sub

Private Sub Form_Click()
    Me.Show
End Sub
