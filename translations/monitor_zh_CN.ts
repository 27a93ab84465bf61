<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmTexts</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="7"/>
        <source>High water temp. for input</source>
        <translation>水温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="8"/>
        <source>Low oil pressure for input</source>
        <translation>油压低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="9"/>
        <source>High oil temp. for input</source>
        <translation>油温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="10"/>
        <source>High canopy temp. for input</source>
        <translation>箱温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="11"/>
        <source>Low water level for input</source>
        <translation>水位低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="12"/>
        <source>Low oil level for input</source>
        <translation>油位低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="13"/>
        <source>Over speed for input</source>
        <translation>超速输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="14"/>
        <source>Auxiliary alarm for input</source>
        <translation>外部输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="15"/>
        <source>Over current for input</source>
        <translation>电流过流输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="16"/>
        <source>Half oil level for input</source>
        <translation>半油位输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="17"/>
        <source>Low Gas Pressure for input</source>
        <translation>燃气压力低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="18"/>
        <source>High Gas Pressure for input</source>
        <translation>燃气压力高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="19"/>
        <source>Gas Leakage for input</source>
        <translation>燃气泄漏输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="68"/>
        <source>%1 %2</source>
        <extracomment>%1 is the alarm name, %2 the input number 1-6</extracomment>
        <translation>%1 %2报警</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.shutdown</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="46"/>
        <source>Digital input %1</source>
        <translation>输入口%1报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="33"/>
        <source>Emergency stop</source>
        <translation>紧急停机报警 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="34"/>
        <source>High engine temperature</source>
        <translation>高温度报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="35"/>
        <source>Low oil pressure for 1#</source>
        <translation>低油压1报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="36"/>
        <source>Over speed</source>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="37"/>
        <source>Under speed</source>
        <translation>欠速报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="38"/>
        <source>Loss of speed</source>
        <translation>速度信号丢失报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="39"/>
        <source>Genertor high frequency</source>
        <translation>发电过频报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="40"/>
        <source>Generator low frequency</source>
        <translation>发电欠频报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="41"/>
        <source>Generator high voltage</source>
        <translation>发电过压报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="42"/>
        <source>Generator low voltage</source>
        <translation>发电欠压报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="43"/>
        <source>Generator over current</source>
        <translation>发电过流报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="44"/>
        <source>Fail to start</source>
        <translation>起动失败报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="46"/>
        <source>Oil pressure sender open circuit</source>
        <translation>油压传感器开路报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="49"/>
        <source>Low oil pressure for 2#</source>
        <translation>低油压2报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="76"/>
        <source>Service ShutDown</source>
        <translation>保养时间到停机</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.trip</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="48"/>
        <source>Digital input %1</source>
        <translation>输入口%1跳闸报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="50"/>
        <source>Over current</source>
        <translation>发电过流跳闸报警</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.warning</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="50"/>
        <source>Digital input %1</source>
        <translation>输入口%1警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="53"/>
        <source>ALARM INHIBIT</source>
        <translation>禁止报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="54"/>
        <source>High engine temperature</source>
        <translation>高温度警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="55"/>
        <source>Low oil pressure for 1#</source>
        <translation>低油压1警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="56"/>
        <source>Over speed</source>
        <translation>超速警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="57"/>
        <source>Under speed</source>
        <translation>欠速警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="58"/>
        <source>Loss of speed</source>
        <translation>速度信号丢失警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="59"/>
        <source>Generator high frequency</source>
        <translation>发电过频警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="60"/>
        <source>Generator low frequency</source>
        <translation>发电欠频警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="61"/>
        <source>Generator high voltage</source>
        <translation>发电过压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="62"/>
        <source>Generator low voltage</source>
        <translation>发电欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="63"/>
        <source>Over current warn</source>
        <translation>发电过流警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="64"/>
        <source>Failed to stop</source>
        <translation>停机失败警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="65"/>
        <source>Low fuel level</source>
        <translation>燃油位低警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="66"/>
        <source>Charge fail</source>
        <translation>充电失败警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="67"/>
        <source>Low battery voltage</source>
        <translation>电池欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="68"/>
        <source>High battery voltage</source>
        <translation>电池过压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="71"/>
        <source>GSM Err</source>
        <translation>GSM通讯失败</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="72"/>
        <source>Pile Under Volt</source>
        <translation>电池组欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="73"/>
        <source>Control gate input</source>
        <translation>门禁输入</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="74"/>
        <source>Service Warn</source>
        <translation>保养时间到</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="75"/>
        <source>Ambient Temp High</source>
        <translation>机房温度高警告</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../src/monitor/measurements.cpp" line="113"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../src/monitor/measurements.cpp" line="113"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
</context>
<context>
    <name>MonitorModel</name>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="63"/>
        <source>NORMAL</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="64"/>
        <source>No Alarms</source>
        <translation>无报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="81"/>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="82"/>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="83"/>
        <source>ELRCTRICAL TRIP</source>
        <translation>跳闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="93"/>
        <source>Digital input %1</source>
        <translation>开关量输入%1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="95"/>
        <source>Digital output %1</source>
        <translation>开关量输出%1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="99"/>
        <source>  LED%1</source>
        <translation>  LED%1</translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="21"/>
        <source>Generator at rest </source>
        <translation>发电机组待机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="22"/>
        <source>Preheat time </source>
        <translation>开机预热延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="23"/>
        <source>Fuel on </source>
        <translation>燃油输出延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="24"/>
        <source>Cranking </source>
        <translation>正在起动 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="25"/>
        <source>Crank rest </source>
        <translation>起动间隔延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="26"/>
        <source>Safety on </source>
        <translation>安全运行延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="27"/>
        <source>Start idle </source>
        <translation>开机怠速延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="28"/>
        <source>Warming up </source>
        <translation>开机暖机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="29"/>
        <source>Wait genset load on </source>
        <translation>发电机组等待带载</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="30"/>
        <source>Genset normal runing </source>
        <translation>发电机组正常运行</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="31"/>
        <source>Cooling time </source>
        <translation>停机散热延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="32"/>
        <source>Stop idle </source>
        <translation>停机怠速延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="33"/>
        <source>ETS hold </source>
        <translation>得电停机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="34"/>
        <source>Fail to stop </source>
        <translation>等待发电机停稳 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="35"/>
        <source>Wait genset rest </source>
        <translation>等待发电机静止 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="36"/>
        <source>Failed to stop</source>
        <translation>发电机组停机失败</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="40"/>
        <source>Wait auto start</source>
        <translation>远程开机信号无效</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="41"/>
        <source>Start delay </source>
        <translation>开机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="42"/>
        <source>Returns delay </source>
        <translation>停机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="43"/>
        <source>Auto start available</source>
        <translation>远程开机信号有效</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="47"/>
        <source>Mains normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="48"/>
        <source>Mains abnormal</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="49"/>
        <source>Mains normal </source>
        <translation>市电正常 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="50"/>
        <source>Mains abnormal </source>
        <translation>市电异常 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="54"/>
        <source>ATS1 TO MAINS   ATS2 TO MAINS</source>
        <translation>主ATS在市电侧 空调ATS在市电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="55"/>
        <source>ATS1 TO GENS   ATS2 TO MAINS</source>
        <translation>主ATS在发电侧 空调ATS在市电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="56"/>
        <source>ATS1 TO MAINS   ATS2 TO GENS</source>
        <translation>主ATS在市电侧 空调ATS在发电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="57"/>
        <source>ATS1 TO GENS   ATS2 TO GENS</source>
        <translation>主ATS在发电侧 空调ATS在发电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="58"/>
        <source>ATS TO MAINS</source>
        <translation>市电合闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="59"/>
        <source>ATS TO GENS</source>
        <translation>发电合闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="60"/>
        <source>LOAD OFF</source>
        <translation>负载断开</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="80"/>
        <location filename="../src/monitor/statetexts.cpp" line="87"/>
        <source> s</source>
        <translation> 秒</translation>
    </message>
</context>
</TS>
