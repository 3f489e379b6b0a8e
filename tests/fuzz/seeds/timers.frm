VERSION 5.00
Begin VB.Form Clock 
   Caption         =   "Clock"
   ClientHeight    =   1800
   ClientWidth     =   3600
   Begin VB.Timer Timer1 
      Interval        =   500
      Left            =   120
      Top             =   120
   End
   Begin VB.Timer tmrBlink 
      Index           =   0
      Interval        =   250
      Left            =   600
      Top             =   120
   End
   Begin VB.Timer tmrBlink 
      Enabled         =   0   'False
      Index           =   1
      Interval        =   750
      Left            =   1080
      Top             =   120
   End
   Begin VB.CommandButton Command1 
      Caption         =   "One"
      Height          =   375
      Index           =   1
      Left            =   120
      TabIndex        =   0
      Top             =   960
      Width           =   975
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Two"
      Height          =   375
      Index           =   2
      Left            =   1200
      TabIndex        =   1
      Top             =   960
      Width           =   975
   End
   Begin VB.CommandButton Command10 
      Caption         =   "Ten"
      Height          =   375
      Index           =   0
      Left            =   2280
      TabIndex        =   2
      Top             =   960
      Width           =   975
   End
   Begin VB.Label lblTime 
      Caption         =   "00:00"
      Height          =   255
      Index           =   0
      Left            =   1680
      TabIndex        =   3
      Top             =   120
      Width           =   1215
   End
End
Private Sub Timer1_Timer()
    lblTime(0).Caption = Time$
End Sub

Private Sub tmrBlink_Timer(Index As Integer)
    lblTime(0).Visible = Not lblTime(0).Visible
End Sub

Private Sub Command1_Click(Index As Integer)
    Timer1.Enabled = False
End Sub

Private Sub Command10_Click(Index As Integer)
    Timer1.Enabled = True
End Sub
