VERSION 4.00
Begin VB.Form OldForm 
   Caption         =   "Old style"
   ClientHeight    =   2000
   ClientWidth     =   3000
   FontName        =   "Courier New"
   FontSize        =   8.25
   FontBold        =   -1  'True
   Height          =   2400
   Left            =   1000
   Top             =   1000
   Width           =   3120
   Begin CommandButton Command1 
      Caption         =   "Go"
      FontName        =   "Times New Roman"
      FontItalic      =   -1  'True
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   975
   End
   Begin Label Label1 
      Alignment       =   1  'Right Justify
      Caption         =   "Label"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "Wingdings"
         Size            =   12
         Weight          =   400
      EndProperty
      ForeColor       =   &H80000012&
      Height          =   255
      Left            =   120
      Top             =   600
      Width           =   2000
   End
End
Sub Command1_Click ()
    Label1.Caption = "Went"
End Sub

Sub Form_Load ()
    OldForm.Show
End Sub
