rem generated batch file
javac out\Form1.java
javac out\TestSettings.java

