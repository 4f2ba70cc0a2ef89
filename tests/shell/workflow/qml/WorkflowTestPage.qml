import Rewinda.Platform.Xaml

Page {}
