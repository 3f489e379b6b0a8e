VERSION 5.00
Begin VB.Form Editor 
   Caption         =   "Editor"
   ClientHeight    =   3195
   ClientLeft      =   165
   ClientTop       =   735
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   Begin VB.TextBox txtBody 
      Height          =   2895
      Left            =   120
      MultiLine       =   -1  'True
      TabIndex        =   0
      Top             =   120
      Width           =   4455
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuRecent 
         Caption         =   "Recent"
         Index           =   0
      End
      Begin VB.Menu mnuRecent 
         Caption         =   "Recent 2"
         Index           =   1
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuEdit 
      Caption         =   "&Edit"
      Begin VB.Menu mnuEditFind 
         Caption         =   "Find"
         Begin VB.Menu mnuEditFindNext 
            Caption         =   "Find &Next"
         End
      End
   End
End
Attribute VB_Name = "Editor"
Private Sub mnuFileOpen_Click()
    txtBody.Text = ""
End Sub

Private Sub mnuRecent_Click(Index As Integer)
    Caption = "Recent " & Index
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub
